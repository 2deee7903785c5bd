#pragma once

#include "table_import/base/TableToolSingleton.h"
#include "table_import/cache/TSVFileList.h"
#include "utility/tsv/TSVData.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Havlo::TableImport {

/// The front of the tool: keeps the list of sheets, downloads them into the cache folder, and loads them as tables.
/// File errors and malformed sheets are thrown to the caller.
class TSVManager final : public TableToolSingleton<TSVManager> {
public:
    /// By category, in the order of first use; "uncategorized" is always there, and last.
    using Categories = std::vector<std::pair<std::string, std::vector<TSVFileList::Entry>>>;
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(const std::string& reason)>;

    static constexpr const char* ResourcesConfigPath = "tsvcfg";
    static constexpr const char* TSVFileExtension = ".txt";

    const TSVFileList& Files() const { return files; }
    const Categories& FilesByCategory() const { return filesByCategory; }
    bool InfoLogsEnabled() const { return infoLogsEnabled; }
    void SetInfoLogsEnabled(bool enabled);

    /// Takes the list from the cache folder, else from the project, else starts a new one and stores it.
    void Load();
    void Save() const;
    void AddTSVDefinition(TSVFileList::Entry file);
    void RemoveTSVDefinition(const std::string& name);
    /// Also deletes the stored list. It does nothing unless the cache lies inside the persistent folder.
    void ClearCache();
    /// The deleting alone, which needs no manager and so no readable list. Tells whether the cache may be cleared.
    static bool DeleteCachedFiles();

    /// For a name that the list lacks it calls neither callback.
    void DownloadTSV(const std::string& name, OnSuccess onSuccess, OnFailure onFailure);
    void SaveTSV(const std::string& name, std::string_view text);
    /// From the cache, else from the project; none for a name that the list lacks.
    std::optional<std::string> LoadTSVText(const std::string& name) const;
    std::optional<TSVData> LoadTSV(const std::string& name) const;

    static std::string GetUrlForTSV(std::string_view id, std::string_view gid);

    // Paths of folders end in a slash.
    static std::string DefaultEditorConfigPath();
    static std::string DefaultEditorTSVPath();
    static std::string DefaultExternalTSVPath();
    static std::string ExternalTSVPath();
    static void SetExternalTSVPath(std::string path);
    static std::string ExternalConfigPath() { return ExternalTSVPath() + "tsvcfg.json"; }
    /// Throws `std::invalid_argument` for a name that would lead out of the folder.
    static std::string GetTSVPath(const std::string& name, bool external);
    static std::string GetResourcesTSVPath(const std::string& name);
    static std::optional<std::string> FindEditorConfigPath();
    std::optional<std::string> FindEditorTSVPath() const;

private:
    void Init() override;
    void RefreshLogs() const;
    void RefreshFilesByCategory();
    void RefreshFileTimes();

    void OnDownloadProgressChange(const std::string& name, float progress);
    void OnDownloadSuccess(const std::string& name, std::string_view data, const OnSuccess& onSuccess,
                           const OnFailure& onFailure);
    void OnDownloadFailure(const std::string& name, const std::string& reason, const OnFailure& onFailure);

    bool infoLogsEnabled = false;
    TSVFileList files;
    Categories filesByCategory;
};

} // namespace Havlo::TableImport
