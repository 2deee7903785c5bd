/*
 * Checks how files and preferences survive awkward values, full disks, damage and a process killed
 * halfway through a save. Preferences keep a current file and the previous one: Save hands the
 * changes over for writing, WaitUntilWritten reports the outcome, and opening a store reads what
 * is on disk. The tests therefore change a store, save it, often tamper with the files, and open
 * the folder again. The smaller tests cover replacing and reading files, the lock on the data
 * folder, the text format and the list of required resources.
 */
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFormat.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ResourceList.h"
#include "support/engine/FullDisk.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <optional>
#include <tuple>

namespace {

using namespace Engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

TEST(Files, ReplaceMakesTheFolderAndNeverReusesALeftover) {
    const TempFolder folder;
    const auto file = folder / "keys/token";
    // Replace returns something that is false on success, so ASSERT_FALSE means that the write
    // worked.
    ASSERT_FALSE(Files::Replace(file, "first"));
    ASSERT_FALSE(Files::Replace(folder / "other", "untouched"));
    // Stands for a temporary file left by an earlier run. Writing through this link would change
    // the other file, which is checked below.
    fs::create_symlink(folder / "other", folder / "keys/token.tmp");

    // The s suffix keeps the zero byte; a plain literal would end the string there.
    ASSERT_FALSE(Files::Replace(file, "se\0cret"s, Files::Access::OwnerOnly));

    EXPECT_EQ(Files::Read(file), "se\0cret"s);
    EXPECT_EQ(Files::Read(folder / "other"), "untouched");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, ReadAllTextNamesAFileThatCannotBeRead) {
    const TempFolder folder;
    ASSERT_FALSE(Files::Replace(folder / "sheet", "a\tb"));
    EXPECT_EQ(Files::ReadAllText(folder / "sheet"), "a\tb");
    EXPECT_THAT([&] { Files::ReadAllText(folder / "missing"); },
                ThrowsMessage<std::system_error>(HasSubstr((folder / "missing").string())));
    // A folder is no readable file either, and must not come back as empty text.
    EXPECT_THROW(Files::ReadAllText(folder.Path()), std::system_error);
}

TEST(DataFolderLock, RefusesASecondCopyAndAnUnusableFolder) {
    const TempFolder folder;
    {
        const DataFolderLock first(folder / "data");
        EXPECT_THAT([&] { DataFolderLock second(folder / "data"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first lock ended with its scope, so the folder is free again.
    EXPECT_NO_THROW(DataFolderLock again(folder / "data"));

    ASSERT_FALSE(Files::Replace(folder / "file", ""));
    // A regular file stands where the parent folder would have to be, so the data folder cannot be
    // made.
    EXPECT_THAT([&] { DataFolderLock lock(folder / "file/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

// A value is copied in runs between its special characters, so each must come out right wherever it falls: alone, next
// to another, first or last.
TEST(PreferenceFormat, EscapesEverySpecialCharacterOfALongValue) {
    std::string value = "\\";
    std::string escaped = "\\\\";
    for (int index = 0; index < 2000; ++index) {
        value += static_cast<char>('a' + index % 26);
        escaped += static_cast<char>('a' + index % 26);
        // At index 0 all three characters follow one another, and at 77 the first two do, which
        // covers neighbours. The lone backslash before the loop and the pair after it cover the
        // first and last places.
        for (const auto& [every, raw, written] : {std::tuple{7, '\\', "\\\\"}, {11, '\t', "\\t"}, {13, '\n', "\\n"}}) {
            if (index % every == 0) {
                value += raw;
                escaped += written;
            }
        }
    }
    value += "\n\t";
    escaped += "\\n\\t";

    const PreferenceFormat::Entries entries{{"game", value}, {"count", 3}};
    const std::string text = PreferenceFormat::Write(entries);
    // Entries are written in the order of their keys, so count comes before game, and a line with
    // end closes the file.
    EXPECT_EQ(text, "int\tcount\t3\nstring\tgame\t" + escaped + "\nend\n");
    EXPECT_EQ(PreferenceFormat::Read(text).entries, entries);
}

class PreferencesTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / Preferences::FileName;
    fs::path previous = folder / Preferences::PreviousFileName;
    // Declared after the folder, whose path it needs.
    Preferences store{folder.Path()};

    // Opens a second store on the same folder, which sees only what has reached the disk.
    Preferences Reopen() const { return Preferences(folder.Path()); }

    /// Saves and waits for the disk, as a caller does that acts on the outcome.
    static bool Saved(Preferences& preferences) {
        preferences.Save();
        return preferences.WaitUntilWritten();
    }

    /// Saves with a disk that is full while the write is under way.
    static bool SavedOnAFullDisk(Preferences& preferences) {
        // The disk stays full until Saved has waited for the write, since the local is destroyed
        // after the return value is made.
        const FullDisk full;
        return Saved(preferences);
    }

    /// Leaves the file with these bytes, or without it for none.
    static void Leave(const fs::path& path, const std::optional<std::string>& bytes) {
        fs::remove(path);
        if (bytes)
            ASSERT_FALSE(Files::Replace(path, *bytes));
    }

    void RemoveEverything() const {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
    }
};

TEST_F(PreferencesTest, SavedValuesComeBackExactly) {
    // Holds the characters that the format gives a meaning to, a line that looks like its end, a
    // zero byte and a byte that is not valid UTF-8. It serves as key and value alike.
    const auto awkward = "a\tb\nend\n\\n\\\0\xff\r"s;
    store.SetString(awkward, awkward);
    store.SetInt("int", INT_MIN);
    store.SetFloat("float", 0.1f);
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    ASSERT_TRUE(Saved(store));
    store.SetInt("unsaved", 1);

    const auto read = Reopen();
    EXPECT_EQ(read.GetString(awkward), awkward);
    EXPECT_EQ(read.GetInt("int"), INT_MIN);
    EXPECT_EQ(read.GetFloat("float"), 0.1f);
    // A value of another type counts as absent, so the fallback is returned.
    EXPECT_EQ(read.GetString("int", "fallback"), "fallback");
    EXPECT_FALSE(read.HasKey("deleted"));
    EXPECT_FALSE(read.HasKey("unsaved"));
}

TEST_F(PreferencesTest, AnUnchangedStoreIsNotRewritten) {
    store.SetInt("coins", 5);
    ASSERT_TRUE(Saved(store));
    // With the file gone, any rewrite would bring it back and be noticed.
    fs::remove(file);

    store.SetInt("coins", 5);
    store.DeleteKey("absent");
    EXPECT_TRUE(Saved(store));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheChangesWait) {
    store.SetInt("coins", 5);
    ASSERT_TRUE(Saved(store));
    store.SetInt("coins", 6);

    std::vector<std::string> warnings;
    {
        const Log::Capture capture([&warnings](Severity, std::string_view line) { warnings.emplace_back(line); });
        EXPECT_FALSE(SavedOnAFullDisk(store));
        // A second wait still reports the failure, as nothing has been written since.
        EXPECT_FALSE(store.WaitUntilWritten());
    }
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("Cannot save to " + file.string())));
    EXPECT_EQ(Reopen().GetInt("coins"), 5);
    // One entry means that the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // The failed changes go with the next save, though nothing has changed since.
    EXPECT_TRUE(Saved(store));
    EXPECT_EQ(Reopen().GetInt("coins"), 6);
}

TEST_F(PreferencesTest, SavesReachTheDiskInOrderAndTheNewestWins) {
    store.SetInt("coins", 0);
    ASSERT_TRUE(Saved(store));
    // In quick succession, so that most of them find the one before still being written.
    for (int coins = 1; coins <= 50; ++coins) {
        store.SetInt("coins", coins);
        // Values that grow to 50,000 bytes make each write take longer.
        store.SetString("game", std::string(static_cast<std::size_t>(coins) * 1000, 'g'));
        store.Save();
    }
    ASSERT_TRUE(store.WaitUntilWritten());
    EXPECT_EQ(Reopen().GetInt("coins"), 50);
    const auto older = PreferenceFormat::Read(Files::Read(previous).value_or(""));
    ASSERT_FALSE(older.isDamaged);
    // Which save the previous file holds depends on how many were merged while waiting, so it need
    // only be whole and older than the last.
    EXPECT_LT(std::get<int>(older.entries.at("coins")), 50);

    // A store that is let go of finishes its writing first, as the game does when it quits.
    {
        auto last = Reopen();
        last.SetInt("coins", 51);
        last.Save();
    }
    EXPECT_EQ(Reopen().GetInt("coins"), 51);
}

TEST_F(PreferencesTest, ASaveHandsOverItsChangesAloneAndLosesNothingOfTheSavesBefore) {
    store.SetInt("gone", 1);
    store.SetString("game", "kept");
    ASSERT_TRUE(Saved(store));
    // In quick succession, so that most saves find those before them still waiting, each with changes of its own.
    PreferenceFormat::Entries expected{{"game", "kept"}};
    for (int number = 1; number <= 50; ++number) {
        const auto key = fmt::format("key{}", number);
        store.SetInt(key, number);
        expected.emplace(key, number);
        if (number == 20)
            store.DeleteKey("gone");
        if (number == 30)
            store.SetString("game", std::string(100'000, 'g'));
        store.Save();
    }
    expected.insert_or_assign("game", std::string(100'000, 'g'));
    ASSERT_TRUE(store.WaitUntilWritten());

    const auto written = PreferenceFormat::Read(Files::Read(file).value_or(""));
    ASSERT_FALSE(written.isDamaged);
    EXPECT_EQ(written.entries, expected);
}

TEST_F(PreferencesTest, ASaveWritesTheWholeOfTheStoreThatMadeItThoughCopiesShareTheFile) {
    const auto written = [this] { return PreferenceFormat::Read(Files::Read(file).value_or("")).entries; };
    store.SetInt("coins", 1);
    ASSERT_TRUE(Saved(store));

    // Taken back after a save, as when a downloaded save cannot be kept.
    Preferences before = store;
    store.SetString("game", "downloaded");
    store.SetInt("coins", 2);
    ASSERT_TRUE(Saved(store));
    // Since its own last save this store has changed only the gems, but the file now holds another
    // state. Writing just the change would leave the downloaded game and 2 coins in place.
    store = before;
    store.SetInt("gems", 3);
    ASSERT_TRUE(Saved(store));
    EXPECT_EQ(written(), (PreferenceFormat::Entries{{"coins", 1}, {"gems", 3}}));

    // Two stores that save by turns.
    Preferences other = store;
    other.SetInt("other", 1);
    ASSERT_TRUE(Saved(other));
    EXPECT_EQ(written(), (PreferenceFormat::Entries{{"coins", 1}, {"gems", 3}, {"other", 1}}));
    // The stores are not merged: the one that saves last replaces what the other wrote, so the key
    // other disappears.
    store.SetInt("gems", 4);
    ASSERT_TRUE(Saved(store));
    EXPECT_EQ(written(), (PreferenceFormat::Entries{{"coins", 1}, {"gems", 4}}));
    other.DeleteAll();
    other.SetInt("alone", 1);
    ASSERT_TRUE(Saved(other));
    EXPECT_EQ(written(), (PreferenceFormat::Entries{{"alone", 1}}));
    EXPECT_EQ(store.GetInt("gems"), 4);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndItsReadableEntriesStay) {
    // In turn: cut off within a value, whole but without its end line, with unreadable lines
    // around a good one, and empty. A cut value must not be taken as a shorter one, nor 1x as 1.
    const std::string damaged[] = {"int\tpaid\t1\nstring\tcut\tin the mid", "int\tpaid\t1\n",
                                   "\x01rubbish\nint\tcut\t1x\nint\tpaid\t1\nend\n", ""};
    for (const auto& bytes : damaged) {
        ASSERT_FALSE(Files::Replace(file, bytes));
        auto read = Reopen();
        EXPECT_EQ(read.HasKey("paid"), !bytes.empty());
        EXPECT_FALSE(read.HasKey("cut"));
        EXPECT_TRUE(Saved(read));
        // The file must be whole again by now. Were it still damaged, this would keep one more
        // copy and shift the numbers checked below.
        Reopen();
    }
    for (int number = 0; const auto& bytes : damaged)
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
}

TEST_F(PreferencesTest, AKillAfterAnyStepOfASaveLeavesTheNewestWholeSave) {
    const fs::path temporary = fs::path(file) += ".tmp";
    // Two saves are needed to get both files: the second moves 1 coin to the previous file and
    // puts 2 in the current one.
    for (const int coins : {1, 2}) {
        store.SetInt("coins", coins);
        ASSERT_TRUE(Saved(store));
    }
    const auto older = Files::Read(previous);
    const auto old = Files::Read(file);
    ASSERT_EQ(older, PreferenceFormat::Write({{"coins", 1}}));
    ASSERT_EQ(old, PreferenceFormat::Write({{"coins", 2}}));
    ASSERT_FALSE(fs::exists(temporary));
    const auto newer = PreferenceFormat::Write({{"coins", 3}});

    // The files as the steps of saving 3 coins leave them, one after the other.
    const struct {
        const char* after;
        std::function<void()> leave;
        int coins;
    } steps[] = {
        {"writing half of the new bytes", [&] { Leave(temporary, newer.substr(0, newer.size() / 2)); }, 2},
        {"writing and syncing the new bytes", [&] { Leave(temporary, newer); }, 2},
        {"moving the file to the previous one",
         [&] {
             Leave(temporary, newer);
             // At this point there is no current file at all, so opening must fall back on the
             // previous one.
             fs::rename(file, previous);
         },
         2},
        {"moving the new bytes into place",
         [&] {
             Leave(file, newer);
             Leave(previous, old);
         },
         3},
    };
    for (const auto& step : steps) {
        RemoveEverything();
        Leave(file, old);
        Leave(previous, older);
        step.leave();

        auto next = Reopen();
        EXPECT_EQ(next.GetInt("coins"), step.coins) << step.after;
        // The next save must also get past whatever the killed one left lying about.
        next.SetInt("coins", 4);
        EXPECT_TRUE(Saved(next));
        EXPECT_EQ(Reopen().GetInt("coins"), 4) << step.after;
        // A save cut short is no damage, so no copy is set aside.
        EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1")) << step.after;
    }
}

TEST_F(PreferencesTest, ADamagedFileTakesWhatItLacksFromThePreviousOne) {
    const auto whole = PreferenceFormat::Write({{"coins", 1}, {"game", "old"}});
    // The coins are readable and the game is cut off, so 2 comes from this file and the game from
    // the previous one where that has it.
    const auto cut = "int\tcoins\t2\nstring\tgame\tne"s;
    const auto unfinished = "int\tcoins\t1\nstring\tgame\told\n"s;
    const auto newest = PreferenceFormat::Write({{"coins", 2}, {"game", "new"}});
    const std::optional<std::string> none;
    const struct {
        std::optional<std::string> file, previous;
        int coins;
        std::string game;
        bool isFileKept, isPreviousKept;
    } cases[] = {
        {cut, whole, 2, "old", true, false},          {none, whole, 1, "old", false, false},
        {cut, unfinished, 2, "old", true, true},      {none, unfinished, 1, "old", false, true},
        {cut, none, 2, "none", true, false},          {"rubbish", "rubbish", -1, "none", true, true},
        {newest, unfinished, 2, "new", false, false},
    };
    for (const auto& each : cases) {
        RemoveEverything();
        Leave(file, each.file);
        Leave(previous, each.previous);
        const auto what = fmt::format("{} over {}", each.file.value_or("none"), each.previous.value_or("none"));

        auto read = Reopen();
        EXPECT_EQ(read.GetInt("coins", -1), each.coins) << what;
        EXPECT_EQ(read.GetString("game", "none"), each.game) << what;
        EXPECT_EQ(Files::Read(fs::path(file) += ".damaged-1"), each.isFileKept ? each.file : none) << what;
        EXPECT_EQ(Files::Read(fs::path(previous) += ".damaged-1"), each.isPreviousKept ? each.previous : none) << what;

        // A damaged file never becomes the previous one.
        read.SetInt("coins", 5);
        ASSERT_TRUE(Saved(read));
        // Saving moves the current file to the previous one only if it was whole. Otherwise the
        // older file stays as it was, damaged or not, or stays absent.
        EXPECT_EQ(Files::Read(previous), each.file == newest ? newest : each.previous) << what;
        EXPECT_EQ(Reopen().GetString("game", "none"), each.game) << what;
    }
}

TEST_F(PreferencesTest, APreviousFileThatCannotBeReplacedDoesNotStopTheSaves) {
    // A folder of that name cannot be replaced by a file, so the step that keeps the older save
    // fails every time.
    fs::create_directory(previous);
    for (const int coins : {1, 2}) {
        store.SetInt("coins", coins);
        EXPECT_TRUE(Saved(store));
    }
    EXPECT_EQ(Reopen().GetInt("coins"), 2);
}

TEST_F(PreferencesTest, DeletingEverythingLetsGoOfThePreviousFileToo) {
    // The parameter hides the store of the fixture, as each way below works on a store that it is
    // given.
    const auto deleteAll = [](Preferences& store) {
        store.DeleteAll();
        store.SetInt("kept", 1);
    };
    // However the save after the deletion goes: at once, overtaken by the next one, or failing first.
    const struct {
        const char* how;
        std::function<void(Preferences&)> clear;
    } ways[] = {
        {"at once",
         [&](Preferences& store) {
             deleteAll(store);
             EXPECT_TRUE(Saved(store));
         }},
        {"overtaken",
         [&](Preferences& store) {
             // Long enough to write that the next two saves wait together.
             store.SetString("filler", std::string(1 << 22, 'f'));
             store.Save();
             deleteAll(store);
             store.Save();
             store.SetInt("later", 1);
             EXPECT_TRUE(Saved(store));
         }},
        {"failing first",
         [&](Preferences& store) {
             // The failed save has not dropped the previous file, so the next one that succeeds
             // has to do it.
             deleteAll(store);
             EXPECT_FALSE(SavedOnAFullDisk(store));
             store.SetInt("later", 1);
             EXPECT_TRUE(Saved(store));
         }},
    };
    for (const auto& way : ways) {
        RemoveEverything();
        auto cleared = Reopen();
        for (const int coins : {1, 2}) {
            cleared.SetInt("coins", coins);
            ASSERT_TRUE(Saved(cleared));
        }
        way.clear(cleared);

        // With the current file gone, opening can only fall back on the previous one, which would
        // bring back the deleted coins.
        fs::remove(file);
        EXPECT_FALSE(Reopen().HasKey("coins")) << way.how;
    }
}

TEST_F(PreferencesTest, RefusesToStartWhereItWouldOverwriteTheOnlyCopy) {
    ASSERT_FALSE(Files::Replace(file, "damaged beyond repair"));
    // The FullDisk temporary lives until the end of the whole expression, so the disk is full
    // while the store opens and the damaged file cannot be set aside. The inner parentheses keep
    // the macro from taking the comma as its own.
    EXPECT_THROW((FullDisk(), Reopen()), std::runtime_error);

    fs::remove(file);
    // A folder in place of the file exists but cannot be read, which must not pass for a first
    // start with no saves.
    fs::create_directory(file);
    EXPECT_THAT([this] { Reopen(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read")));
}

TEST(ResourceList, NamesWhatIsMissing) {
    const TempFolder folder;
    const auto require = [&] { RequireListedResources(folder.Path()); };
    EXPECT_THAT(require, ThrowsMessage<std::runtime_error>(HasSubstr("files.txt")));

    ASSERT_FALSE(Files::Replace(folder / "files.txt", "art/here.svg\nfonts/gone.otf\n"));
    ASSERT_FALSE(Files::Replace(folder / "art/here.svg", ""));
    EXPECT_THAT(require, ThrowsMessage<std::runtime_error>(HasSubstr("fonts/gone.otf")));

    // Being there is enough: both listed files are empty.
    ASSERT_FALSE(Files::Replace(folder / "fonts/gone.otf", ""));
    EXPECT_NO_THROW(require());
}

} // namespace
