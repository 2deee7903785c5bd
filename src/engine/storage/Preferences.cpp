#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

void KeepDamagedCopy(const fs::path& damaged, std::string_view bytes) {
    const auto copy = Files::AsidePath(damaged);
    if (const auto error = Files::Replace(copy, bytes))
        throw std::runtime_error(fmt::format("The saved game {} is damaged, and no copy of it can be kept: {}",
                                             damaged.string(), error.message()));
    Log::Warning("{} is damaged; a copy is kept as {}", damaged.string(), copy.filename().string());
}

std::optional<PreferenceFormat::Contents> ReadPrevious(const fs::path& previousFile) {
    std::error_code error;
    const auto bytes = Files::Read(previousFile, error);
    if (!bytes) {
        if (error != std::errc::no_such_file_or_directory)
            Log::Warning("Cannot read {}: {}", previousFile.string(), error.message());
        return std::nullopt;
    }
    auto contents = PreferenceFormat::Read(*bytes);
    if (contents.isDamaged)
        KeepDamagedCopy(previousFile, *bytes);
    return contents;
}

} // namespace

/// What one save hands to the writer: every entry, or those changed since the save before it, with none for a key
/// that was deleted.
struct Preferences::Handover {
    PreferenceFormat::SharedEntries entries;
    bool isWhole = false;
    bool dropsPrevious = false;

    /// Adds a later handover, as if this one had been applied first.
    void Add(Handover&& later) {
        dropsPrevious |= later.dropsPrevious;
        if (later.isWhole) {
            entries = std::move(later.entries);
            isWhole = true;
            return;
        }
        ApplyTo(entries, std::move(later.entries), isWhole);
    }

    /// Brings the entries of a whole store up to this handover.
    void ApplyTo(PreferenceFormat::SharedEntries& store) && {
        if (isWhole)
            store = std::move(entries);
        else
            ApplyTo(store, std::move(entries), true);
    }

private:
    /// A deleted key is kept as none in a list of changes, and dropped from a whole store.
    static void ApplyTo(PreferenceFormat::SharedEntries& target, PreferenceFormat::SharedEntries&& changes,
                        bool isTargetWhole) {
        while (!changes.empty()) {
            auto change = changes.extract(changes.begin());
            if (isTargetWhole && !change.mapped()) {
                target.erase(change.key());
            } else if (const auto entry = target.find(change.key()); entry != target.end()) {
                entry->second = std::move(change.mapped());
            } else {
                target.insert(std::move(change));
            }
        }
    }
};

/// Writes the store to the disk on a thread of its own, one save after the other. It keeps the whole store as the
/// saves have brought it, so of those that are still waiting when the thread comes to them, it takes them all in one
/// and writes once.
class Preferences::Writer {
public:
    struct Report {
        std::vector<std::error_code> failures;
        bool isNewestFailed = false;
    };

    Writer(fs::path file, fs::path previousFile, bool isFileWhole)
        : file(std::move(file)), previousFile(std::move(previousFile)), isFileWhole(isFileWhole) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { Wait(); }

    const fs::path& File() const { return file; }

    /// Whether the store that saved last is `store`, so that the writer holds all that it has saved.
    bool LastSavedBy(const Identity& store) const { return lastStore == store.Number(); }

    void Write(Handover handover, const Identity& store) {
        lastStore = store.Number();
        bool isJobOnItsWay = false;
        {
            const std::scoped_lock locked(lock);
            isJobOnItsWay = waiting.has_value();
            if (isJobOnItsWay)
                waiting->Add(std::move(handover));
            else
                waiting = std::move(handover);
        }
        // A save that still waits has a job on its way, which will take this one with it.
        if (isJobOnItsWay)
            return;
        if (!thread)
            thread.emplace(1);
        lastJob = thread->Run([this] { WriteNewest(); });
    }

    Report Collect(bool waitForWrites) {
        if (waitForWrites)
            Wait();
        const std::scoped_lock locked(lock);
        return {std::exchange(failures, {}), isNewestFailed};
    }

private:
    void Wait() const {
        if (lastJob.valid())
            lastJob.wait();
    }

    /// On the writing thread.
    void WriteNewest() {
        std::optional<Handover> save;
        {
            const std::scoped_lock locked(lock);
            save = std::exchange(waiting, std::nullopt);
        }
        if (!save)
            return;
        const bool drops = save->dropsPrevious || isDropFailed;
        // The values that the saves replaced are let go of here, off the game's thread.
        std::move(*save).ApplyTo(written);
        PreferenceFormat::Write(written, bytes);
        // A damaged file was kept aside already, and must not push out the previous one, which may be the only good
        // copy.
        const auto error = isFileWhole && !drops ? Files::ReplaceKeepingPrevious(file, bytes, previousFile)
                                                 : Files::Replace(file, bytes);
        isDropFailed = error && drops;
        if (!error) {
            isFileWhole = true;
            std::error_code ignored;
            if (drops)
                fs::remove(previousFile, ignored);
        }
        const std::scoped_lock locked(lock);
        isNewestFailed = static_cast<bool>(error);
        if (error)
            failures.push_back(error);
    }

    const fs::path file;
    const fs::path previousFile;

    std::mutex lock;
    // Under the lock.
    std::optional<Handover> waiting;
    std::vector<std::error_code> failures;
    bool isNewestFailed = false;

    // Only the writing thread reads and writes these.
    /// The store as the saves so far have brought it.
    PreferenceFormat::SharedEntries written;
    /// The file's text, which keeps its room from one write to the next, so that a long store is not made anew.
    std::string bytes;
    bool isFileWhole;
    bool isDropFailed = false;

    // Only the main thread reads and writes these; the thread last, so that it ends before what it uses.
    std::uint64_t lastStore = 0;
    std::future<void> lastJob;
    std::optional<WorkerPool> thread;
};

Preferences::Preferences(const fs::path& dataFolder) {
    const fs::path file = dataFolder / FileName;
    const fs::path previousFile = dataFolder / PreviousFileName;
    std::error_code error;
    const auto bytes = Files::Read(file, error);
    if (!bytes && error != std::errc::no_such_file_or_directory)
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}", file.string(), error.message()));

    auto contents = bytes ? PreferenceFormat::Read(*bytes) : PreferenceFormat::Contents{.isDamaged = true};
    // The file holds a whole store, which the next save keeps as the previous file.
    const bool isFileWhole = !contents.isDamaged;
    writer = std::make_shared<Writer>(file, previousFile, isFileWhole);
    if (isFileWhole) {
        Keep(std::move(contents.entries));
        return;
    }
    if (bytes)
        KeepDamagedCopy(file, *bytes);

    // The file is damaged, or missing because a save was cut off between its two renames. What it still holds is
    // newer than the previous file, which gives the rest.
    if (auto previous = ReadPrevious(previousFile)) {
        Log::Warning("What {} lacks is taken from {}", file.filename().string(), previousFile.filename().string());
        contents.entries.merge(previous->entries);
    }
    Keep(std::move(contents.entries));
    hasUnsavedChanges = bytes || !entries.empty();
}

Preferences::~Preferences() {
    if (writer)
        WaitUntilWritten();
}

void Preferences::Keep(PreferenceFormat::Entries read) {
    for (auto& [key, value] : read)
        entries.emplace(key, std::make_shared<const PreferenceFormat::Value>(std::move(value)));
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(entry->second.get());
}

bool Preferences::HasKey(std::string_view key) const {
    return entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, PreferenceFormat::Value value) {
    const auto entry = entries.find(key);
    if (entry != entries.end() && *entry->second == value)
        return;
    auto stored = std::make_shared<const PreferenceFormat::Value>(std::move(value));
    if (entry != entries.end())
        entry->second = std::move(stored);
    else
        entries.emplace(std::string(key), std::move(stored));
    NoteChange(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto entry = entries.find(key); entry != entries.end()) {
        entries.erase(entry);
        NoteChange(key);
    }
}

void Preferences::DeleteAll() {
    hasUnsavedChanges = true;
    dropsPrevious = true;
    handsOverAll = true;
    entries.clear();
    changedKeys.clear();
}

void Preferences::NoteChange(std::string_view key) {
    hasUnsavedChanges = true;
    if (std::ranges::find(changedKeys, key) == changedKeys.end())
        changedKeys.emplace_back(key);
}

void Preferences::Save() {
    if (writer && (TellFailures(false) || hasUnsavedChanges))
        writer->Write(TakeHandover(), identity);
    hasUnsavedChanges = false;
}

Preferences::Handover Preferences::TakeHandover() {
    Handover handover{.isWhole = std::exchange(handsOverAll, false) || !writer->LastSavedBy(identity),
                      .dropsPrevious = std::exchange(dropsPrevious, false)};
    if (handover.isWhole) {
        handover.entries = entries;
    } else {
        for (const std::string& key : changedKeys) {
            const auto entry = entries.find(key);
            handover.entries.emplace(key, entry == entries.end() ? nullptr : entry->second);
        }
    }
    changedKeys.clear();
    return handover;
}

bool Preferences::WaitUntilWritten() {
    return !writer || !TellFailures(true);
}

bool Preferences::TellFailures(bool waitForWrites) {
    const auto report = writer->Collect(waitForWrites);
    for (const auto& error : report.failures)
        Log::Warning("Cannot save to {}: {}", writer->File().string(), error.message());
    return report.isNewestFailed;
}

} // namespace Engine
