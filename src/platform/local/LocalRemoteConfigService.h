#pragma once

#include "platform/IRemoteConfigService.h"
#include "platform/local/AnswerQueue.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Platform {

/// Takes the remote values from "remote_config.json": the shipped one among the resources, then one in the data folder
/// laid over it. Either may be missing. Each is one JSON object, whose members may be whole documents.
class LocalRemoteConfigService final : public IRemoteConfigService {
public:
    static constexpr std::string_view FileName = "remote_config.json";

    explicit LocalRemoteConfigService(Engine::Application& app);

    void CheckDependencies(Done done) override;
    void SetDefaults(RemoteValues values, Done done) override;
    void Fetch(Done done) override;
    void Activate(Done done) override;

    std::string LastFetchFailure() const override { return fetchFailure; }
    std::optional<std::string> Value(std::string_view key) const override;
    RemoteValues AllValues() const override;

    AnswerQueue answers;

private:
    using ValueMap = std::map<std::string, std::string, std::less<>>;

    /// Gives why a file could not be used, or nothing. The other file's values count all the same.
    std::string ReadFiles();

    std::vector<std::filesystem::path> files;
    ValueMap defaults;
    ValueMap fetched;
    ValueMap active;
    std::string fetchFailure;
};

} // namespace Platform
