#pragma once

#include "platform/IPushService.h"
#include "platform/local/AnswerQueue.h"

#include <filesystem>

namespace Platform {

/// Takes push messages from a folder in the data folder, which it looks into once a second. Each is a JSON file, read
/// in the order of their names and then deleted:
///
///     {"id": "7", "opened": true, "data": {"SceneToOpen": "MenuScene"}}
class LocalPushService final : public IPushService {
public:
    static constexpr std::string_view FolderName = "push_inbox";

    explicit LocalPushService(Engine::Application& app);

    void CheckDependencies(std::function<void(bool available)> done) override;

    AnswerQueue answers;

private:
    void Poll();

    std::filesystem::path inbox;
    double nextPoll = 0;
    Engine::Subscription eachFrame;
};

} // namespace Platform
