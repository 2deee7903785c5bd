#include "table_import/auth/CredentialStore.h"

#include "engine/storage/Files.h"
#include "utility/Prelude.h"
#include "utility/serialization/Json.h"

namespace Havlo::TableImport {

CredentialStore::CredentialStore(const std::filesystem::path& folder) : file(folder / FileName) {
    if (const auto text = Files::Read(file); text && !FromJson(*text, entries))
        entries.clear();
}

std::string CredentialStore::Get(const std::string& key) const {
    const auto entry = entries.find(key);
    return entry != entries.end() ? entry->second : std::string();
}

void CredentialStore::Commit() const {
    if (const auto error = Files::Replace(file, ToJson(entries), Files::Access::OwnerOnly))
        Log::Warning("The sign-in cannot be kept in {}: {}", file.string(), error.message());
}

} // namespace Havlo::TableImport
