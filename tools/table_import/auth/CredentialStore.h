#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Havlo::TableImport {

/// Keeps secrets between runs, in a file that only its owner can read. The host hands it to the application as a
/// service. A damaged file counts as empty: what it held can be asked for again.
class CredentialStore {
public:
    static constexpr const char* FileName = "credentials.json";

    explicit CredentialStore(const std::filesystem::path& folder);

    /// Empty when there is none.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, std::string value) { entries[key] = std::move(value); }
    void Delete(const std::string& key) { entries.erase(key); }
    void Commit() const;

private:
    std::filesystem::path file;
    std::map<std::string, std::string> entries;
};

} // namespace Havlo::TableImport
