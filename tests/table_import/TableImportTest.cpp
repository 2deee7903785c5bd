/*
 * Runs the table import against SheetService, mostly inside the test process and once as a
 * separate program. The fixture writes a project folder whose settings point at the service, then
 * builds an application on a stepped clock. Import and SignIn start work and step that application
 * until it is done, and the tests then look at the printed lines, the cache and the service's
 * request counts. Restart builds a new application over the same folders, which separates what is
 * stored on disk from what was only in memory.
 */
#include "engine/app/SteppedApplication.h"
#include "engine/storage/Files.h"
#include "table_import/ImportRun.h"
#include "table_import/SheetService.h"
#include "table_import/auth/AuthManager.h"
#include "table_import/auth/CredentialStore.h"
#include "table_import/auth/JWT.h"
#include "table_import/base/ToolSettings.h"
#include "table_import/cache/FileHelper.h"
#include "table_import/cache/TSVManager.h"
#include "table_import/requests/Requester.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

namespace Havlo::TableImport {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using AuthStatus = AuthManager::AuthStatus;

// The column names stand in the third line, below a title and an empty line, so two data rows
// remain.
constexpr const char* Heroes = "Heroes\t\nname\thealth\nralf\t20\njarvo\t18";
// Here the column names come first, which is why the list entry for dice sets descriptorRow to 1.
// One data row remains.
constexpr const char* Dice = "id\n1";

class TableImport : public testing::Test {
protected:
    // The service must already have its address and certificate when the settings are written, and
    // Restart comes last so that the application finds the whole project in place.
    TableImport() {
        service.SetSheet("book", "0", Heroes);
        service.SetSheet("other", "7", Dice);
        Write("settings.json", fmt::format(R"({{"tokenHost": "{0}", "exportHost": "{0}", "caFile": "{1}"}})",
                                           service.Host(), service.server.CaFile().string()));
        Write("tsvcfg.json", R"({"spreadsheetId": "book", "tsvs": {"heroes": {"gid": "0"},
            "dice": {"id": "other", "gid": "7", "descriptorRow": 1, "category": "battle"}}})");
        Write("AuthParams/jwtParams.json", R"({"user": "me", "expireSeconds": 60, "keyPath": "AuthParams/key"})");
        Write("AuthParams/key.p12", service.KeyFile());
        Restart();
    }

    void Write(const std::string& name, const std::string& bytes) {
        // A failed assertion only leaves this helper, not the test that called it.
        ASSERT_FALSE(Files::Replace(project / name, bytes));
    }

    void Restart() {
        // emplace destroys the old application before it builds the new one. The clock is shared
        // with the new one and does not go back.
        app.emplace(Application::Settings{.dataFolder = data, .resourceFolder = project}, clock);
        ImportRun::ProvideServices(*app, SheetService::Password);
    }

    /// The clock stands still while an answer is on its way, so the waits of the tool take no real time.
    bool RunUntil(const std::function<bool()>& condition) {
        return RunUntilInRealTime(*app, [&] {
            const bool transferring = AuthManager::Instance()->Status() == AuthStatus::Authing;
            if (!transferring)
                clock->Advance(0.25);
            return condition();
        });
    }

    bool Import() {
        // Tests compare the whole list, so lines of an earlier run must not remain.
        lines.clear();
        // No names are given, and the run then takes every sheet in the list. The world owns the
        // run, which is still there to be asked once the application wants to quit.
        const auto& run = World::Current().Lasting().AddChild("Run").Add<ImportRun>(
            std::vector<std::string>(), [this](const std::string& line) { lines.push_back(line); });
        EXPECT_TRUE(RunUntil([&] { return app->QuitRequested(); }));
        return run.Succeeded();
    }

    bool SignIn() {
        AuthManager::Instance()->RequestAuth();
        EXPECT_TRUE(RunUntilInRealTime(*app, [] { return AuthManager::Instance()->Status() != AuthStatus::Authing; }));
        return AuthManager::Instance()->IsTokenValid();
    }

    static TSVManager& Manager() { return *TSVManager::Instance(); }

    SheetService service;
    TempFolder folder;
    fs::path project = folder / "project";
    fs::path data = folder / "data";
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    std::vector<std::string> lines;
    // Declared last and so destroyed first, while the clock, the folders and the service still
    // exist.
    std::optional<SteppedApplication> app;
};

TEST_F(TableImport, SignsInWaitsOutThrottlingFillsTheCacheAndKeepsTheToken) {
    service.QueueExportReply({.status = 429});
    const double start = clock->Seconds();
    ASSERT_TRUE(Import());
    EXPECT_THAT(lines, ElementsAre("[1/2] heroes: 2 rows", "[2/2] dice: 1 rows"));
    // The wait after the 429 passes on the stepped clock, so these seconds cost no real time.
    EXPECT_GE(clock->Seconds() - start, 11);
    // The throttled request, its repetition and the request for the second sheet make three.
    EXPECT_EQ(service.CountRequests(SheetService::ExportPath), 3);
    EXPECT_EQ(Requester::Instance()->ActiveRequestCount(), 0);
    EXPECT_EQ(fs::status(data / CredentialStore::FileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // From here on the sheet must come from the cache on disk, and the second import must manage
    // with the stored token, so the count of token requests stays at one.
    Restart();
    EXPECT_EQ(Manager().LoadTSV("heroes").value()[1]["name"], "jarvo");
    EXPECT_TRUE(Import());
    EXPECT_EQ(service.CountRequests(SheetService::TokenPath), 1);
}

TEST_F(TableImport, EveryFailureGivesAReasonKeepsTheCacheAndShowsNoSecret) {
    // Looked up at each call, because every case below changes the settings of the application
    // that Restart has just built.
    const auto settings = []() -> ToolSettings& { return Service<ToolSettings>(); };
    const std::vector<std::pair<std::string, std::function<void()>>> failures{
        {"password does not open", [&] { settings().keyPassword = "wrong"; }},
        {"certificate", [&] { settings().caFile.clear(); }},
        {"No net", [&] { settings().networkReachable = false; }},
        {"404", [&] { service.QueueExportReply({.status = 404}); }},
        {"Malformed TSV", [&] { service.QueueExportReply({.body = "a\tb\nc"}); }},
        {"Timeout",
         [&] {
             // Signing in first, under the normal timeout, makes the short one strike the export
             // and not the token request.
             SignIn();
             settings().requestTimeoutSeconds = 0.3f;
             service.QueueExportReply({.stalls = true});
         }},
        {"No token returned",
         [&] {
             // In the raw string these are JSON escapes, which parse to a real line break. In a
             // request header such a token would begin a second header, so it has to count as no
             // token.
             service.server.Serve(SheetService::TokenPath, {.body = R"({"access_token": "secret-token\r\nX: y"})"});
         }},
        {"key file is missing", [&] { fs::remove(project / "AuthParams/key.p12"); }},
        {"No JWT params", [&] { Write("AuthParams/jwtParams.json", "[]"); }},
    };
    // Restart undoes changes to the settings but not to files. The cases that damage files
    // therefore come last, and in the final one the key file is still gone, so the parameters must
    // be reported before the key is missed.
    for (const auto& [reason, arrange] : failures) {
        SCOPED_TRACE(reason);
        Restart();
        Manager().SaveTSV("heroes", "kept");
        // A token left by an earlier case would let the run skip the sign-in, and the failures
        // that belong to signing in would not appear.
        AuthManager::Instance()->ClearToken();
        arrange();

        EXPECT_FALSE(Import());
        // Two sheets are listed but exactly one line is expected: the first failure ends the run.
        ASSERT_THAT(lines, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(lines[0], Not(testing::AnyOf(HasSubstr(SheetService::Token), HasSubstr(SheetService::Password))));
        EXPECT_EQ(Manager().LoadTSVText("heroes"), "kept");
    }
}

TEST_F(TableImport, TheProgramExitsWithItsOutcome) {
    // The program is looked for beside the running test binary, so both must be built into the
    // same folder.
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename("table_import");
    const auto expectRun = [&](std::string_view arguments, int exitCode, const char* output) {
        // The password goes in through the environment, and both output streams end in one file,
        // so a message is found whichever stream carried it.
        const auto command =
            fmt::format("TABLE_IMPORT_KEY_PASSWORD={} '{}' '{}' --data-dir '{}' {} >'{}' 2>&1", SheetService::Password,
                        program.string(), project.string(), data.string(), arguments, (folder / "output").string());
        const int status = std::system(command.c_str());
        // A program killed by a signal has no exit code. It counts as -1, which matches none of
        // the expected codes.
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, exitCode) << arguments;
        EXPECT_THAT(Files::Read(folder / "output").value_or(""), HasSubstr(output));
    };

    expectRun("--help", 0, "--clear-cache");
    expectRun("apples", 1, "no sheet named apples");
    // The damaged list stays on disk between the runs: it stops the first one, and the next gets
    // past it only with --clear-cache.
    FileHelper::WriteAllText(TSVManager::ExternalConfigPath(), "{damaged");
    expectRun("dice", 1, "tsvcfg.json cannot be read");
    expectRun("dice --clear-cache", 0, "[1/1] dice: 1 rows");
    // The service lives in this process, so it can prepare a reply for the separate program. That
    // failed run must leave the text that the run before it cached.
    service.QueueExportReply({.status = 404});
    expectRun("dice", 1, "404");
    EXPECT_EQ(Manager().LoadTSVText("dice"), Dice);
}

TEST_F(TableImport, AStoredTokenWithAnUnreadableExpiryIsNone) {
    auto& store = Service<CredentialStore>();
    store.Set("AccessToken", SheetService::Token);
    // Empty, not a number, negative, and the largest signed 64-bit value, to which nothing can be
    // added without overflow.
    for (const char* expiry : {"", "soon", "-1", "9223372036854775807"}) {
        store.Set("AccessTokenExp", expiry);
        EXPECT_FALSE(AccessTokenInfo::GetFromPrefs()) << expiry;
    }
}

TEST_F(TableImport, TokenLastsAnHourFromItsOwnRequest) {
    ASSERT_TRUE(SignIn());
    // After both steps the first token would be 6000 seconds old, beyond its 3600, while the
    // second is only 3000 old. Another 601 bring the second to 3601, just past its hour.
    app->Step(3000);
    ASSERT_TRUE(SignIn());
    app->Step(3000);
    EXPECT_TRUE(AuthManager::Instance()->IsTokenValid());

    app->Step(601);
    EXPECT_EQ(AuthManager::Instance()->Status(), AuthStatus::AuthExpired);
    Restart();
    EXPECT_EQ(AuthManager::Instance()->Status(), AuthStatus::NotAuthd);
}

TEST_F(TableImport, AnswerWithoutAUsableTokenFailsTheSignIn) {
    // Not JSON, no token, a token of the wrong type, and an empty one. Each body must reappear in
    // the reason.
    for (const char* body : {"<html>", "{}", R"({"access_token": 5})", R"({"access_token": ""})"}) {
        service.server.Serve(SheetService::TokenPath, {.body = body});
        EXPECT_FALSE(SignIn());
        EXPECT_EQ(AuthManager::Instance()->AuthFailureReason(), std::string("No token returned:\n") + body);
    }
}

TEST_F(TableImport, ClaimsAndEncoding) {
    // The expiry is the issue time plus an hour: 100 + 3600 = 3700. Default parameters add
    // nothing, so below both times are 9.
    EXPECT_EQ(JWT("me", "read", "them", 100).GetClaimJson(),
              R"({"iss":"me","scope":"read","aud":"them","exp":3700,"iat":100})");
    EXPECT_THAT(JWT(JWTParams{}).SetIssueSeconds(9).GetClaimJson(), HasSubstr(R"("exp":9,"iat":9)"));
    // These bytes give "+//+Pw==" in plain Base64, so they exercise both characters that the URL
    // form replaces as well as the dropped padding. The decoder has to take the plain form too.
    EXPECT_EQ(JWT::EncodeToBase64Url("\xFB\xFF\xFE?"), "-__-Pw");
    EXPECT_EQ(JWT::DecodeFromBase64Url("+//+Pw=="), "\xFB\xFF\xFE?");
}

TEST_F(TableImport, ListKeepsItsOrderAndGroupsItsSheets) {
    // Added last but first in the alphabet, so a list that sorted its names would fail the order
    // check below.
    Manager().AddTSVDefinition(std::make_shared<TSVFile>("apples", "x", "3"));
    const std::string stored = Manager().Files().ToJson();
    Restart();
    EXPECT_EQ(Manager().Files().ToJson(), stored);
    EXPECT_LT(stored.find("heroes"), stored.find("apples"));
    EXPECT_THAT(stored, HasSubstr(R"("category": null)"));
    EXPECT_THAT(Manager().FilesByCategory(), ElementsAre(testing::Pair("battle", testing::SizeIs(1)),
                                                         testing::Pair("uncategorized", testing::SizeIs(2))));
    EXPECT_TRUE(TSVFileList::FromJson("{}").Item("testfile"));
}

TEST_F(TableImport, NothingOutsideTheCacheIsWrittenOrCleared) {
    EXPECT_THROW(Manager().SaveTSV("../../escape", "x"), std::invalid_argument);

    // This path begins with the whole text of the data path without lying inside it, which would
    // deceive a comparison of plain prefixes.
    const fs::path sibling = data.string() + "-old";
    for (const fs::path& place : {data, sibling})
        FileHelper::WriteAllText(place / "precious", "x");
    fs::create_directory_symlink(sibling, data / "link");
    // The data folder itself, its parent, its neighbour, and a link that lies inside but leads
    // out. Clearing any of them must spare both files.
    for (const fs::path& cache : {data, data / "..", sibling, data / "link"}) {
        TSVManager::SetExternalTSVPath(cache);
        Manager().ClearCache();
        EXPECT_TRUE(fs::exists(data / "precious") && fs::exists(sibling / "precious")) << cache;
    }

    TSVManager::SetExternalTSVPath("");
    // The counterpart: a ClearCache that never removed anything would pass the loop above but fail
    // here.
    Manager().SaveTSV("heroes", "x");
    Manager().ClearCache();
    EXPECT_FALSE(Manager().LoadTSVText("heroes"));
}

TEST_F(TableImport, QueueWaitsForResumeAndNeverHangs) {
    AutoDownloader downloader;
    const auto runQueue = [&] {
        downloader.Resume();
        ASSERT_TRUE(RunUntil([&] {
            downloader.Update(0.25f);
            return !downloader.IsActive();
        }));
    };
    downloader.QueueAll();
    // Heroes is already queued by QueueAll. Dice stays at position 1, counted from zero, so the
    // second request added no entry ahead of it.
    downloader.QueueFile("heroes");
    // Without Resume an update starts nothing.
    downloader.Update(1.f);
    EXPECT_FALSE(downloader.IsActive());
    EXPECT_EQ(downloader.GetQueuePosition("dice"), 1);

    // The queued name no longer has a definition. The run must end all the same, and it leaves
    // dice waiting for the next Resume.
    Manager().RemoveTSVDefinition("heroes");
    runQueue();
    EXPECT_EQ(downloader.QueuedFileCount(), 1);

    // A folder where the file belongs makes the write fail after a good download.
    fs::create_directories(TSVManager::GetTSVPath("dice", true));
    runQueue();
    EXPECT_THAT(downloader.GetDebugInfo(), testing::AllOf(HasSubstr("Queue: []"), HasSubstr("no longer in the list"),
                                                          HasSubstr("result=Error - Cannot write to the cache")));
}

TEST_F(TableImport, StoppedHandleLetsItsRoutineGoOnButNeverCallsBack) {
    std::string heard;
    // The log is a parameter and not a capture, because a coroutine keeps copies of its parameters
    // while captures stay in the lambda object.
    const auto work = [](std::string* log) -> Routine {
        co_await NextFrame();
        *log += 'r';
    };
    // Stopping right after the start drops the callback, but the routine still adds its letter in
    // a later frame.
    UniversalCoroutine::Start(Manager(), work(&heard), [&] { heard += '!'; }).Stop();
    UniversalCoroutine byHand(work(&heard), [&] { heard += 'f'; });
    for (int frame = 0; frame < 3; ++frame) {
        byHand.EditorUpdate();
        app->Step();
    }
    // One r from each routine, then the callback of the one driven by hand, and no exclamation
    // mark from the stopped one.
    EXPECT_EQ(heard, "rrf");
}

} // namespace
} // namespace Havlo::TableImport
