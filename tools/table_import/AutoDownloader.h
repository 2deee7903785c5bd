#pragma once

#include "table_import/cache/TSVFileList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Havlo::TableImport {

/// Downloads sheets one after another. It pauses after each, tries again when the service throttles, and stops at any
/// other failure. Its owner calls `Update` once a frame.
class AutoDownloader : public Tracked {
public:
    struct FinishedFile {
        static constexpr std::string_view Success = "Success";

        std::string name;
        /// `Success`, or "Error - " and the reason.
        std::string result;

        std::string ToString() const { return fmt::format("[FinishedFile: name={}, result={}]", name, result); }
    };

    /// The file starts at once only if nothing runs, not even a pause; an idle queue then needs `Resume`.
    void QueueFile(const TSVFileList::Entry& file);
    void QueueFile(std::string_view name);
    void QueueAll();

    /// Neither stops a download that is in flight.
    void CancelFile(const TSVFile& file) { Dequeue(file.internalName); }
    void CancelFile(std::string_view name);
    void StopDownloadingAll() { downloadQueue.clear(); }

    void Resume() { isDownloadingQueue = true; }
    void ForceSkipDelay() { nextFileDelay = std::min(nextFileDelay, 0.f); }
    void Update(float deltaTime);

    bool IsActive() const { return isDownloadingQueue; }
    bool IsDelayActive() const { return nextFileDelay >= 0.f; }
    float DownloadCooldownTime() const { return nextFileDelay; }
    int QueuedFileCount() const { return static_cast<int>(downloadQueue.size()); }
    bool HasFilesToDownload() const { return !downloadQueue.empty(); }
    bool ContainsFile(std::string_view name) const { return GetQueuePosition(name) >= 0; }
    /// -1 when it is not queued.
    int GetQueuePosition(std::string_view name) const;
    const std::vector<FinishedFile>& FinishedFiles() const { return finishedFiles; }

    std::string GetDebugInfo() const;
    static std::string GetTag() { return "[AutoDownloader] "; }

private:
    void StartFileDownload(TSVFileList::Entry file);
    void FileDownloadSuccess(const std::string& name);
    void FileDownloadFailure(const std::string& name, const std::string& reason);
    void MoveFileToFinished(const std::string& name, std::string result);
    void Dequeue(std::string_view name);

    std::vector<FinishedFile> finishedFiles;
    /// The file that is being downloaded stays in it until it has finished.
    std::vector<TSVFileList::Entry> downloadQueue;
    TSVFileList::Entry currentFile;
    bool isDownloadingQueue = false;
    bool isDownloadingFile = false;
    /// A pause runs while this is 0 or more, so a new downloader starts with one that its first update ends.
    float nextFileDelay = 0.f;
};

} // namespace Havlo::TableImport
