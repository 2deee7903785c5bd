/*
 * Writes analytics events, lines of a size-limited log and crash reasons into a temporary folder
 * and compares the files as text. Crashes run inside death tests, in a child process, so the test
 * itself survives to read the line that the child left on disk.
 */
#include "engine/storage/Files.h"
#include "platform/local/LocalAnalyticsService.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalCrashTrigger.h"
#include "support/engine/AppTest.h"
#include "support/engine/TempFolder.h"

#include <functional>

using namespace Engine;
using namespace Platform;

namespace {

// Counts up from 0, so the exit for negative depths is not reached before the stack runs out.
// Without optnone an optimiser could turn the recursion into a loop that uses no stack.
[[clang::optnone]] int OverflowTheStack(int depth) {
    return depth < 0 ? 0 : OverflowTheStack(depth + 1) + 1;
}

class LocalReportsTest : public AppTest {
protected:
    // A missing file reads as an empty string, which lets a test expect "" where nothing was
    // written.
    std::string Read(std::string_view name) const { return Files::Read(folder / name).value_or(""); }

    TempFolder folder;
};

TEST_F(LocalReportsTest, EachEventIsOneLineWhateverItsName) {
    LocalAnalyticsService service(folder.Path());
    // The line break in the name must reach the file as a backslash and an n, or the event would
    // take two lines.
    service.LogEvent({"../a\nb", std::nullopt});
    // An empty set of parameters is written as {}, whereas nullopt above leaves the key out.
    service.LogEvent({"empty", AnalyticsParameters()});
    service.LogEvent({"typed", AnalyticsParameters{{"z", 1}, {"value", 0.5}, {"a", "x"}}});

    EXPECT_EQ(Read(LocalAnalyticsService::FileName), R"({"time":"2027-03-10T12:00:00Z","event":"../a\nb"}
{"time":"2027-03-10T12:00:00Z","event":"empty","parameters":{}}
{"time":"2027-03-10T12:00:00Z","event":"typed","parameters":{"z":1,"value":0.5,"a":"x"}}
)");
}

TEST_F(LocalReportsTest, AFullLogKeepsOnlyItsPredecessor) {
    // A line takes two bytes with its newline, so two lines reach the limit of 4. "3" pushes 1 and
    // 2 into log.old, and "5" pushes 3 and 4 there in their place. The folder "new" does not exist
    // beforehand.
    JsonLinesFile log(folder / "new" / "log", 4);
    for (const char* line : {"1", "2", "3", "4", "5"})
        log.Append(line);

    EXPECT_EQ(Read("new/log.old"), "3\n4\n");
    EXPECT_EQ(Read("new/log"), "5\n");
}

TEST_F(LocalReportsTest, ACrashOfAnyKindLeavesOneLineOnceReportingIsSwitchedOn) {
    LocalCrashReporter reporter(folder.Path(), "1.2.3");
    LocalCrashTrigger trigger;
    EXPECT_DEATH(trigger.ForceCrash(CrashKind::FatalError), "");
    EXPECT_DEATH(trigger.ForceCrash(CrashKind::Abort), "");
    // The reporter exists but is not switched on yet, so two deaths leave nothing behind.
    EXPECT_EQ(Read(LocalCrashReporter::FileName), "");

    reporter.SetReportUncaughtExceptionsAsFatal(true);
    const std::pair<std::function<void()>, std::string> crashes[]{
        {[&] { trigger.ForceCrash(CrashKind::FatalError); }, "Forced fatal error"},
        {[&] { trigger.ForceCrash(CrashKind::AccessViolation); }, "Invalid memory access."},
        {[&] { trigger.ForceCrash(CrashKind::Abort); }, "Aborted."},
        {[] { OverflowTheStack(0); }, "Invalid memory access."},
    };
    for (const auto& [crash, reason] : crashes) {
        EXPECT_DEATH(crash(), "");
        EXPECT_THAT(Read(LocalCrashReporter::FileName),
                    testing::MatchesRegex(R"(\{"time":"[0-9-]{10}T[0-9:]{8}Z","version":"1.2.3","reason":")" + reason +
                                          "\"\\}\n"));
        // MatchesRegex has to match the whole content, so a line left from the previous crash
        // would fail the next one.
        std::filesystem::remove(folder / LocalCrashReporter::FileName);
    }
}

} // namespace
