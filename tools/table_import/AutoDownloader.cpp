#include "table_import/AutoDownloader.h"

#include "table_import/cache/TSVManager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace Havlo::TableImport {
namespace {

constexpr float PauseAfterSuccess = 1.f;
constexpr float PauseWhenThrottled = 10.f;
constexpr std::string_view ThrottledStatus = "429";

std::string GetPrintableString(const auto& list, auto describe) {
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), describe);
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void AutoDownloader::QueueFile(const TSVFileList::Entry& file) {
    if (ContainsFile(file->internalName))
        return;
    downloadQueue.push_back(file);
    if (!isDownloadingFile && !IsDelayActive())
        StartFileDownload(file);
}

void AutoDownloader::QueueFile(std::string_view name) {
    if (const auto file = TSVManager::Instance()->Files().Item(name))
        QueueFile(file);
}

void AutoDownloader::QueueAll() {
    for (const auto& file : TSVManager::Instance()->Files())
        QueueFile(file);
}

void AutoDownloader::CancelFile(std::string_view name) {
    if (const auto file = TSVManager::Instance()->Files().Item(name))
        CancelFile(*file);
}

void AutoDownloader::Update(float deltaTime) {
    if (isDownloadingQueue && !IsDelayActive() && !isDownloadingFile) {
        if (HasFilesToDownload())
            StartFileDownload(downloadQueue.front());
        else
            isDownloadingQueue = false;
    }
    if (IsDelayActive())
        nextFileDelay -= deltaTime;
}

int AutoDownloader::GetQueuePosition(std::string_view name) const {
    const auto file = std::ranges::find(downloadQueue, name, &TSVFile::internalName);
    return file != downloadQueue.end() ? static_cast<int>(file - downloadQueue.begin()) : -1;
}

std::string AutoDownloader::GetDebugInfo() const {
    return fmt::format("Current file: {}\nTime until next dl: {}\nIs queue downloading: {}\nIs file downloading: {}\n"
                       "Queue: {}\n\nFinished files: {}",
                       currentFile ? currentFile->ToString() : "", nextFileDelay, TrueOrFalse(isDownloadingQueue),
                       TrueOrFalse(isDownloadingFile),
                       GetPrintableString(downloadQueue, [](const auto& file) { return file->internalName + ",\n"; }),
                       GetPrintableString(finishedFiles, [](const auto& file) { return file.ToString() + ",\n"; }));
}

void AutoDownloader::StartFileDownload(TSVFileList::Entry file) {
    const std::string name = file->internalName;
    currentFile = std::move(file);
    isDownloadingQueue = true;
    isDownloadingFile = true;

    // The manager would never call back for it, and the queue would hang.
    if (!TSVManager::Instance()->Files().Item(name)) {
        FileDownloadFailure(name, "The sheet is no longer in the list");
        return;
    }
    TSVManager::Instance()->DownloadTSV(
        name,
        [self = Ref(*this), name] {
            if (self)
                self->FileDownloadSuccess(name);
        },
        [self = Ref(*this), name](const std::string& reason) {
            if (self)
                self->FileDownloadFailure(name, reason);
        });
}

void AutoDownloader::FileDownloadSuccess(const std::string& name) {
    isDownloadingFile = false;
    const bool wasStillWanted = ContainsFile(name);
    if (wasStillWanted) {
        nextFileDelay = PauseAfterSuccess;
        MoveFileToFinished(name, std::string(FinishedFile::Success));
    }
    if (!wasStillWanted || !HasFilesToDownload())
        isDownloadingQueue = false;
}

void AutoDownloader::FileDownloadFailure(const std::string& name, const std::string& reason) {
    isDownloadingFile = false;
    if (reason.find(ThrottledStatus) != std::string::npos) {
        nextFileDelay = PauseWhenThrottled;
        return;
    }
    isDownloadingQueue = false;
    MoveFileToFinished(name, "Error - " + reason);
}

void AutoDownloader::MoveFileToFinished(const std::string& name, std::string result) {
    Dequeue(name);
    finishedFiles.push_back({name, std::move(result)});
}

void AutoDownloader::Dequeue(std::string_view name) {
    std::erase_if(downloadQueue, [name](const auto& file) { return file->internalName == name; });
}

} // namespace Havlo::TableImport
