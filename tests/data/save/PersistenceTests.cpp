/*
 * Puts the save system through restarts, damaged files, full disks and kills, then checks what the
 * next start finds. A typical test plants a document or a legacy file, calls Restart to end one
 * run and load in another, and reads the soft balance to see which source won: often 7 for the
 * planted save and StartSoft otherwise. The store writes in the background, so several tests wait
 * for it before they touch its file.
 */
#include "SaveTest.h"
#include "data/save/LegacySaveFormat.h"
#include "engine/storage/Files.h"
#include "support/engine/FullDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace Kestrun {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr int StartSoft = 100;

class PersistenceTest : public SaveTest {
protected:
    fs::path legacyFile = folder / "game_data.gs";

    static std::string WithSoft(int amount) {
        return fmt::format(R"({{"accountData":{{"currencyList":[{{"_type":1,"_amount":{}}}]}},"battleData":{{}}}})",
                           amount);
    }

    // The entries fail for different reasons, among them a missing section, a wrong type and a
    // number beyond 32 bits. The s suffix keeps the zero byte, 100'000 open brackets would exhaust
    // a parser that recursed without limit, and the cut at 50 falls inside the name "_amount".
    static std::vector<std::string> UnreadableDocuments() {
        return {"",
                "null",
                "[]",
                "{}",
                "\xff\0rubbish"s,
                std::string(100'000, '['),
                WithSoft(7).substr(0, 50),
                R"({"accountData":{}})",
                R"({"accountData":null,"battleData":{}})",
                R"({"accountData":[],"battleData":{}})",
                DocumentWith(R"("heroesData":{"_heroID":1})"),
                DocumentWith(R"("diceData":[{"_tier":"one"}])"),
                DocumentWith(R"("diceData":[{"_tier":99999999999}])")};
    }

    void WriteLegacyFile(std::string_view bytes) { ASSERT_FALSE(Files::Replace(legacyFile, bytes)); }
};

TEST_F(PersistenceTest, DelayedSavesAreAbsorbedButNeverCancelled) {
    Restart();
    writes = 0;
    // The direct Save after these ten requests makes the first write. The second arrives 2.8 to
    // 3.2 seconds after the first request, so the ten requests share one delayed write and the
    // direct save does not remove it.
    for (int request = 0; request < 10; ++request) {
        GameData::InvokeSave();
        app->RunFor(0.1);
    }
    GameData::Save();
    app->RunFor(1.8);
    EXPECT_EQ(writes, 1);
    app->RunFor(0.4);
    EXPECT_EQ(writes, 2);

    // It waits on game time, and is not made up for on quitting.
    Soft().SetBalance(7);
    GameData::InvokeSave();
    // At time scale 0 the delay makes no progress during four seconds of frames, and the restart
    // drops the request, so the 7 is lost.
    Time::SetScale(0);
    app->RunFor(4);
    Restart();
    EXPECT_EQ(Soft().Balance(), StartSoft);
}

TEST_F(PersistenceTest, ASaveBeforeLoadingDoesNotBlankTheStoredOne) {
    StoreDocument(WithSoft(7));
    // Boot stops short of loading. A Save that wrote now would replace the stored 7 before
    // Initialize could read it.
    Boot();
    GameData::Save();
    GameData::Instance()->Initialize();
    EXPECT_EQ(Soft().Balance(), 7);
}

TEST_F(PersistenceTest, AFullDiskKeepsTheLastSave) {
    Restart();
    Soft().SetBalance(7);
    bool written = true;
    {
        const FullDisk full;
        GameData::Save();
        // The result has to be collected while the disk is still full, because a background write
        // that ran after the block could succeed.
        written = Service<Preferences>().WaitUntilWritten();
    }
    EXPECT_FALSE(written);

    Restart();
    EXPECT_EQ(Soft().Balance(), StartSoft);
}

TEST_F(PersistenceTest, GoingToTheBackgroundWaitsForTheSaveOnItsWay) {
    Restart();
    for (const int balance : {7, 8, 9}) {
        Soft().SetBalance(balance);
        GameData::Save();
        // Raising the pause must not return before the write is done. OnDisk would wait for the
        // writer itself and so hide a missing wait, which is why a second store is opened
        // directly.
        app->OnPause.Raise(true);
        // Read behind the store's back, as a phone that ends the game would leave the disk.
        EXPECT_EQ(GameDataSO::Parse(Preferences(folder.Path()).GetString("game_data"))
                      .value()
                      .accountData.GetCurrencyData(CurrencyType::Soft)
                      ->Balance(),
                  balance);
        app->OnPause.Raise(false);
    }
}

TEST_F(PersistenceTest, EveryUnreadableDocumentIsKeptAndPaidFlagsStay) {
    Restart();
    GameData::AccountData().ActivateNoAds();
    const auto documents = UnreadableDocuments();
    for (const auto& text : documents) {
        Service<Preferences>().SetString("game_data", text);
        Service<Preferences>().Save();
        Restart();
        EXPECT_EQ(Soft().Balance(), StartSoft) << text;
    }
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
    const Preferences disk = OnDisk();
    // Copies are numbered from 1 in the order the documents were met. The default "absent" makes a
    // missing copy fail the comparison.
    for (int number = 0; const auto& text : documents)
        EXPECT_EQ(disk.GetString(fmt::format("game_data.damaged-{}", ++number), "absent"), text);
}

TEST_F(PersistenceTest, AStoreFileCutOffInsideTheDocumentKeepsTheGameAndPaidFlags) {
    Restart();
    Soft().CreditBalance(5);
    GameData::Save();
    // Written on its own, it becomes the previous file with the next write. (Saves that wait together are written
    // as one, the newest.)
    ASSERT_TRUE(Service<Preferences>().WaitUntilWritten());
    GameData::AccountData().ActivateNoAds();
    ASSERT_TRUE(Service<Preferences>().WaitUntilWritten());
    const auto file = folder / Preferences::FileName;
    fs::resize_file(file, fs::file_size(file) / 2);

    Restart();
    EXPECT_EQ(Soft().Balance(), StartSoft + 5);
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
    EXPECT_TRUE(fs::exists(folder / "preferences.txt.damaged-1"));
}

TEST_F(PersistenceTest, TheLegacyFileGoesOnlyOnceItsSaveIsInTheStore) {
    // 200 bytes, whose length takes two: 0xC8 0x01.
    const auto text = fmt::format("{:200}", WithSoft(7));
    // The length takes seven bits per byte, low bits first: 200 is 128 + 72, so 0x48 with the top
    // bit set gives 0xC8, and 1 follows. Padding the text to 200 is what forces the second byte.
    const auto bytes = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0\xc8\1"s + text + "\x0b";
    EXPECT_EQ(LegacySaveFormat::Encode(text), bytes);
    WriteLegacyFile(bytes);

    (FullDisk(), Restart());
    // The temporary FullDisk lives until the whole expression ends, so that start could not store
    // the import and must leave the legacy file as the sole copy. The next start stores it and
    // deletes the file, and the third has just the store to read 7 from.
    EXPECT_TRUE(fs::exists(legacyFile));
    Restart();
    EXPECT_FALSE(fs::exists(legacyFile));
    Restart();
    EXPECT_EQ(Soft().Balance(), 7);
}

TEST_F(PersistenceTest, TheLegacyFileCountsOnlyWithoutAReadableKey) {
    for (const auto& [stored, expected] : {std::pair{WithSoft(8), 8}, {"damaged", 7}}) {
        StoreDocument(stored);
        WriteLegacyFile(LegacySaveFormat::Encode(WithSoft(7)));
        Restart();
        EXPECT_EQ(Soft().Balance(), expected);
        EXPECT_FALSE(fs::exists(legacyFile));
    }
}

TEST_F(PersistenceTest, AnUnreadableLegacyFileIsKeptAside) {
    const auto good = LegacySaveFormat::Encode(WithSoft(7));
    const auto opening = good.substr(0, 22);
    // Among the variants are an opening without a length, a length whose continuation bits run on,
    // text cut short, a surplus byte at the end, and a sound envelope around text that is no
    // document.
    const std::string files[] = {"",
                                 opening,
                                 opening + "\xff\xff\xff\xff\xff\xff\x0b",
                                 good.substr(0, 60) + "\x0b",
                                 good + "\x0b",
                                 "\1" + good.substr(1),
                                 LegacySaveFormat::Encode("no document")};
    for (int number = 0; const auto& bytes : files) {
        // The last run's store may still be writing.
        if (app)
            ASSERT_TRUE(Service<Preferences>().WaitUntilWritten());
        // A readable key left by the round before would win over the legacy file. Without the wait
        // above, a late write could bring the store file back.
        fs::remove(folder / Preferences::FileName);
        WriteLegacyFile(bytes);
        Restart();
        EXPECT_EQ(Soft().Balance(), StartSoft);
        Restart();
        EXPECT_EQ(Files::Read(folder / fmt::format("game_data.gs.damaged-{}", ++number)), bytes);
    }
}

TEST_F(PersistenceTest, ACloudSaveThatIsUnreadableOrCannotBeStoredChangesNothing) {
    Restart();
    for (const auto& text : UnreadableDocuments())
        EXPECT_FALSE(GameData::SetDataFromCloud(text)) << text;
    EXPECT_FALSE((FullDisk(), GameData::SetDataFromCloud(WithSoft(7))));

    // If a rejected text had stayed in the store's memory, this write would carry it to the disk.
    Service<Preferences>().Save();
    EXPECT_EQ(OnDisk().GetString("game_data"), GameData::GetDataForCloud());
    GameData::Save();
    EXPECT_EQ(writes, 2);
}

TEST_F(PersistenceTest, NoSaveOverwritesAnAcceptedCloudSave) {
    Restart();
    // Leaves a delayed save pending when the cloud document is accepted. The running game keeps
    // its balance of 100, so both the pending save and the direct one must be held back, or they
    // would replace the 7.
    GameData::InvokeSave();
    ASSERT_TRUE(GameData::SetDataFromCloud(WithSoft(7)));
    EXPECT_EQ(Soft().Balance(), StartSoft);
    app->RunFor(4);
    GameData::Save();

    Restart();
    EXPECT_EQ(Soft().Balance(), 7);
}

TEST_F(PersistenceTest, ClearingLeavesNothingAndQuits) {
    Restart();
    ASSERT_TRUE(GameData::SaveGameDataToFile(GameData::Document()));
    GameData::ClearGameData();
    GameData::Save();
    EXPECT_TRUE(app->QuitRequested());

    // Boot does not load, so the checks see what clearing left and not what a new game might
    // write.
    Boot();
    EXPECT_FALSE(GameData::SaveExists());
    EXPECT_FALSE(fs::exists(folder / Preferences::PreviousFileName));
}

/// Adds a coin and saves, for ever, sending one byte after each save has reached the disk.
[[noreturn]] void SaveUntilKilled(CurrencyData& balance, int pipe) {
    do {
        balance.CreditBalance(1);
        GameData::Save();
        Service<Preferences>().WaitUntilWritten();
    } while (::write(pipe, "+", 1) == 1);
    ::_exit(1);
}

TEST_F(PersistenceTest, AProcessKilledWhileSavingLosesAtMostTheSaveUnderWay) {
    std::mt19937 random(1);
    Restart();
    for (int round = 0; round < 30; ++round) {
        int confirmed = Soft().Balance();
        // A child has only the thread that forked it, so it starts a run of its own, with a store that can write.
        app.reset();
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns to the test body, because SaveUntilKilled does not return. The
        // parent must close its own write end, or the last reads would wait for ever instead of
        // meeting the end of the pipe.
        if (child == 0) {
            ::close(pipe[0]);
            Restart();
            SaveUntilKilled(Soft(), pipe[1]);
        }
        ::close(pipe[1]);

        char mark = 0;
        // Blocks until the child confirms its first save, so a round gains at least one coin and
        // thirty rounds reach 130.
        confirmed += static_cast<int>(::read(pipe[0], &mark, 1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(pipe[0], &mark, 1) == 1)
            ++confirmed;
        ::close(pipe[0]);

        Restart();
        // A save may reach the disk just before the kill with its byte unsent. From 100 with three
        // bytes read, the next run may find 103 or 104.
        ASSERT_THAT(Soft().Balance(), testing::AnyOf(confirmed, confirmed + 1));
    }
    EXPECT_GE(Soft().Balance(), StartSoft + 30);
    EXPECT_FALSE(fs::exists(folder / "preferences.txt.damaged-1"));
}

} // namespace
} // namespace Kestrun
