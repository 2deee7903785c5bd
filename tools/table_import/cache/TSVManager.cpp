/*
 * Keeps the list of sheets and moves their text between the server, the cache folder and the
 * caller. Init loads the list before anything else. A download goes from DownloadTSV through
 * Requester to OnDownloadSuccess, which checks the text, stores it with SaveTSV and then calls
 * back, or to OnDownloadFailure. LoadTSV later reads the stored text, or the project's copy when
 * there is none. The stored list lies in the same folder as the sheets, so clearing the cache
 * removes it too.
 */
#include "table_import/cache/TSVManager.h"

#include "table_import/auth/AuthManager.h"
#include "table_import/base/Environment.h"
#include "table_import/base/ToolSettings.h"
#include "table_import/cache/FileHelper.h"
#include "table_import/requests/AuthorizedRequest.h"
#include "table_import/requests/Requester.h"

#include <algorithm>
#include <stdexcept>

namespace Havlo::TableImport {
namespace {

constexpr const char* Uncategorized = "uncategorized";

AppWide<std::string> externalTSVPath;

// Whole components are compared, so "a/../b" is refused while "a..b" and "ui/shop" pass. A NUL is
// refused because the system's file calls would end the name there.
bool StaysInItsFolder(const std::filesystem::path& name) {
    return !name.is_absolute() && std::ranges::find(name, "..") == name.end() &&
           name.native().find('\0') == std::string::npos;
}

void RequireSafeName(const std::string& name) {
    if (!StaysInItsFolder(name))
        throw std::invalid_argument("The sheet's name leads out of its folder");
}

} // namespace

void TSVManager::Init() {
    Load();
    AuthManager::Instance()->SetParent(GetNode());
    RefreshLogs();
    Requester::Instance()->SetParent(GetNode());
}

void TSVManager::SetInfoLogsEnabled(bool enabled) {
    infoLogsEnabled = enabled;
    RefreshLogs();
}

void TSVManager::RefreshLogs() const {
    AuthManager::Instance()->logLevel =
        infoLogsEnabled ? AuthManager::LogLevel::All : AuthManager::LogLevel::ErrorsOnly;
}

void TSVManager::Load() {
    const auto json = FileHelper::DoesFileExist(ExternalConfigPath()) ? FileHelper::ReadAllText(ExternalConfigPath())
                                                                      : Environment::LoadResource(ResourcesConfigPath);
    if (!json) {
        // The empty braces run the default constructor, so the new list holds "testfile" and is
        // not empty.
        files = {};
        Save();
        return;
    }
    // Parsing throws before the assignment, so a malformed text leaves the old list in place.
    files = TSVFileList::FromJson(*json);
    RefreshFilesByCategory();
    RefreshFileTimes();
}

void TSVManager::Save() const {
    FileHelper::WriteAllText(ExternalConfigPath(), files.ToJson(), false);
}

void TSVManager::AddTSVDefinition(TSVFileList::Entry file) {
    // A taken name is passed over here, since TSVFileList::Add would throw.
    if (files.Item(file->internalName))
        return;
    files.Add(std::move(file));
    Save();
    RefreshFilesByCategory();
}

void TSVManager::RemoveTSVDefinition(const std::string& name) {
    const auto file = files.Item(name);
    if (!file)
        return;
    files.Remove(*file);
    Save();
    RefreshFilesByCategory();
}

void TSVManager::ClearCache() {
    // The stored list went with the sheets, so this load falls back on the project's list.
    if (DeleteCachedFiles())
        Load();
}

bool TSVManager::DeleteCachedFiles() {
    // The check comes first and stops the deletion: a cache path set to the persistent folder
    // itself, or to one elsewhere, is left untouched.
    return FileHelper::IsStrictlyInside(ExternalTSVPath(), Environment::PersistentDataPath()) &&
           FileHelper::ClearDirectory(ExternalTSVPath());
}

void TSVManager::RefreshFilesByCategory() {
    filesByCategory = {{Uncategorized, {}}};
    for (const auto& file : files) {
        const std::string category = file->category.value_or("").empty() ? Uncategorized : *file->category;
        auto group = std::ranges::find(filesByCategory, category, &Categories::value_type::first);
        // Inserting before the last element keeps "uncategorized" at the end: sheets with the
        // categories "ui", none and "items" give ui, items, uncategorized.
        if (group == filesByCategory.end())
            group = filesByCategory.insert(filesByCategory.end() - 1, {category, {}});
        group->second.push_back(file);
    }
}

// Only the project's copies count here, so a sheet that is merely cached is `Missing` after a load.
void TSVManager::RefreshFileTimes() {
    for (const auto& file : files) {
        const std::string& name = file->internalName;
        // The name is tested first because GetTSVPath throws for one that leads out, and that
        // would abort the whole load.
        if (StaysInItsFolder(name) && FileHelper::DoesFileExist(GetTSVPath(name, false)))
            file->modifiedDate = FileHelper::ReadModifiedTime(GetTSVPath(name, false));
        else
            file->status = FileUpdateStatus::Missing;
    }
}

void TSVManager::DownloadTSV(const std::string& name, OnSuccess onSuccess, OnFailure onFailure) {
    const auto file = files.Item(name);
    if (!file)
        return;
    file->status = FileUpdateStatus::Working;
    // The callbacks keep the name and look the entry up again, so a sheet removed meanwhile is
    // simply not updated.
    Requester::Instance()->StartRequest<AuthorizedRequest>(
        GetUrlForTSV(file->id.empty() ? files.spreadsheetId.value_or("") : file->id, file->gid),
        {[=, this](const std::string& text) { OnDownloadSuccess(name, text, onSuccess, onFailure); },
         [=, this](const std::string& reason) { OnDownloadFailure(name, reason, onFailure); },
         [=, this](float progress) { OnDownloadProgressChange(name, progress); }});
}

void TSVManager::OnDownloadProgressChange(const std::string& name, float progress) {
    if (const auto file = files.Item(name))
        file->progress = progress;
}

void TSVManager::OnDownloadSuccess(const std::string& name, std::string_view data, const OnSuccess& onSuccess,
                                   const OnFailure& onFailure) {
    // The reasons are fixed texts: digits from a path or a line number could pass for the status that is retried.
    try {
        // A sheet that cannot be read must not replace a good one.
        TSVData::GetMatrixFromTSVText(data);
        // SaveTSV builds the path, which throws `std::invalid_argument` for a name that leads out,
        // so such a sheet fails only after its transfer.
        SaveTSV(name, data);
    } catch (const std::out_of_range&) {
        OnDownloadFailure(name, "Malformed TSV: a line has fewer cells than the first", onFailure);
        return;
    } catch (const std::invalid_argument& error) {
        OnDownloadFailure(name, error.what(), onFailure);
        return;
    } catch (const std::system_error& error) {
        OnDownloadFailure(name, "Cannot write to the cache: " + error.code().message(), onFailure);
        return;
    }

    // This stands outside the try block, so that an exception from onSuccess is not reported as a
    // failed download.
    if (const auto file = files.Item(name))
        file->status = FileUpdateStatus::Ready;
    if (onSuccess)
        onSuccess();
}

void TSVManager::OnDownloadFailure(const std::string& name, const std::string& reason, const OnFailure& onFailure) {
    if (const auto file = files.Item(name))
        file->status = FileUpdateStatus::Error;
    if (onFailure)
        onFailure(reason);
}

void TSVManager::SaveTSV(const std::string& name, std::string_view text) {
    // The text is written first: if that throws, the entry keeps its old date.
    FileHelper::WriteAllText(GetTSVPath(name, true), text);
    if (const auto file = files.Item(name))
        file->modifiedDate = Environment::LocalNow();
    Save();
}

std::optional<std::string> TSVManager::LoadTSVText(const std::string& name) const {
    if (!files.Item(name))
        return std::nullopt;
    if (FileHelper::DoesFileExist(GetTSVPath(name, true)))
        return FileHelper::ReadAllText(GetTSVPath(name, true));
    return Environment::LoadResource(GetResourcesTSVPath(name));
}

std::optional<TSVData> TSVManager::LoadTSV(const std::string& name) const {
    const auto text = LoadTSVText(name);
    if (!text)
        return std::nullopt;
    // The entry exists, because LoadTSVText gives no text for a name that the list lacks.
    return TSVData::GetDataFromTSVText(*text, files.Item(name)->descriptorRow);
}

std::string TSVManager::GetUrlForTSV(std::string_view id, std::string_view gid) {
    return fmt::format("https://{}/spreadsheets/export?id={}&gid={}&exportFormat=tsv",
                       Service<ToolSettings>().exportHost, id, gid);
}

std::string TSVManager::DefaultEditorConfigPath() {
    return Environment::DataPath() + "/Havlo/TableImport/Resources/tsvcfg.json";
}

std::string TSVManager::DefaultEditorTSVPath() {
    return Environment::DataPath() + "/Havlo/TableImport/Resources/TSV/";
}

std::string TSVManager::DefaultExternalTSVPath() {
    return Environment::PersistentDataPath() + "/Havlo/TableImport/TSV/";
}

std::string TSVManager::ExternalTSVPath() {
    return externalTSVPath->empty() ? DefaultExternalTSVPath() : *externalTSVPath;
}

// An empty path brings back the default. Otherwise a missing slash is added, because names are
// appended directly: "/tmp/x" leads to "/tmp/x/tsvcfg.json".
void TSVManager::SetExternalTSVPath(std::string path) {
    *externalTSVPath = path.empty() || path.ends_with('/') ? std::move(path) : path + '/';
}

std::string TSVManager::GetTSVPath(const std::string& name, bool external) {
    RequireSafeName(name);
    return (external ? ExternalTSVPath() : DefaultEditorTSVPath()) + name + TSVFileExtension;
}

std::string TSVManager::GetResourcesTSVPath(const std::string& name) {
    RequireSafeName(name);
    return "TSV/" + name;
}

std::optional<std::string> TSVManager::FindEditorConfigPath() {
    if (!Environment::LoadResource(ResourcesConfigPath))
        return std::nullopt;
    return FileHelper::GetEditorAssetPath(ResourcesConfigPath);
}

std::optional<std::string> TSVManager::FindEditorTSVPath() const {
    if (!files.editorTSVStorageOverride.value_or("").empty())
        return files.editorTSVStorageOverride;
    const auto configPath = FindEditorConfigPath();
    if (!configPath)
        return std::nullopt;
    // Cutting at the file name leaves its folder: "Assets/R/tsvcfg.json" gives "Assets/R/TSV/".
    // Where the name does not occur, rfind gives npos and the whole path is kept, so an empty path
    // gives "TSV/".
    return configPath->substr(0, configPath->rfind("tsvcfg.json")) + "TSV/";
}

} // namespace Havlo::TableImport
