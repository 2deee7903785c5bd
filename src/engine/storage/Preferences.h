#pragma once

#include "engine/storage/PreferenceFormat.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The key-value store of everything that the game remembers between runs, reached with `Service<Preferences>()`.
/// Changes stay in memory until `Save` hands them to the store's own thread, which writes the whole store in one step
/// while the game goes on. A key that holds another type reads as absent.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.txt";
    /// The file as it was before the last save, for when that one cannot be read.
    static constexpr std::string_view PreviousFileName = "preferences.previous.txt";

    /// A store that never touches the disk, for tests and simulations.
    Preferences() = default;

    /// Opens the store of a data folder. Of a damaged file it keeps a copy aside and takes the previous one instead, or
    /// if that is no better, what is still readable of the damaged one. Throws `std::runtime_error`, with one line for
    /// the player, where going on would overwrite the only copy.
    explicit Preferences(const std::filesystem::path& dataFolder);

    /// A copy shares the file, and the thread that writes it, with the original, and the values too until either
    /// changes them.
    Preferences(const Preferences&) = default;
    Preferences(Preferences&&) = default;
    Preferences& operator=(const Preferences&) = default;
    Preferences& operator=(Preferences&&) = default;
    /// Waits until what has been saved is on the disk.
    ~Preferences();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    /// The next save also lets go of the previous file.
    void DeleteAll();

    /// If the store has changed, or the last write failed, has the whole of it written, and returns at once. It hands
    /// over only what changed since this store's last save, and shares the values rather than copying them; the
    /// writer keeps the rest from the saves before.
    /// The saves reach the disk in the order they were made; of those that wait for the disk, only the newest is
    /// written. A write that fails leaves the file as it was, is logged as a warning at the next save or wait, and
    /// the next save writes the changes again.
    void Save();
    /// Waits until the disk holds what the saves so far handed over. False when the newest of it could not be written.
    bool WaitUntilWritten();
    /// Whether there are changes that no save has handed over yet.
    bool HasUnsavedChanges() const { return hasUnsavedChanges; }

private:
    class Writer;
    struct Handover;

    /// A number of its own for every store, a copy included, by which the writer knows whose changes it holds.
    class Identity {
    public:
        Identity() : number(++last) {}
        Identity(const Identity&) : Identity() {}
        Identity& operator=(const Identity&) {
            number = ++last;
            return *this;
        }
        ~Identity() = default;

        std::uint64_t Number() const { return number; }

    private:
        /// None is 0.
        static inline std::atomic<std::uint64_t> last = 0;
        std::uint64_t number;
    };

    /// Takes the entries read from the file.
    void Keep(PreferenceFormat::Entries read);
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceFormat::Value value);
    void NoteChange(std::string_view key);
    Handover TakeHandover();
    /// Logs the failures that the writer has not told yet, and says whether the newest write failed.
    bool TellFailures(bool waitForWrites);

    PreferenceFormat::SharedEntries entries;
    /// The keys set or deleted since the last save, in no order.
    std::vector<std::string> changedKeys;
    Identity identity;
    /// None for a store that never touches the disk.
    std::shared_ptr<Writer> writer;
    bool hasUnsavedChanges = false;
    bool dropsPrevious = false;
    /// The next save hands over every entry, as after `DeleteAll`.
    bool handsOverAll = false;
};

} // namespace Engine
