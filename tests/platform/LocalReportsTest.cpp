#include "engine/storage/Files.h"
#include "platform/local/LocalAnalyticsService.h"
#include "platform/local/LocalCrashReporter.h"
#include "support/engine/AppTest.h"
#include "support/engine/TempFolder.h"

#include <stdexcept>

using namespace Engine;
using namespace Platform;

namespace {

class LocalReportsTest : public AppTest {
protected:
    std::string Read(std::string_view name) const { return Files::Read(folder / name).value_or(""); }

    TempFolder folder;
};

TEST_F(LocalReportsTest, EachEventIsOneLineWhateverItsName) {
    LocalAnalyticsService service(folder.Path());
    service.LogEvent({"../a\nb", std::nullopt});
    service.LogEvent({"empty", AnalyticsParameters()});
    service.LogEvent({"typed", AnalyticsParameters{{"z", 1}, {"value", 0.5}, {"a", "x"}}});

    EXPECT_EQ(Read(LocalAnalyticsService::FileName), R"({"time":"2027-03-10T12:00:00Z","event":"../a\nb"}
{"time":"2027-03-10T12:00:00Z","event":"empty","parameters":{}}
{"time":"2027-03-10T12:00:00Z","event":"typed","parameters":{"z":1,"value":0.5,"a":"x"}}
)");
}

TEST_F(LocalReportsTest, AFullLogKeepsOnlyItsPredecessor) {
    JsonLinesFile log(folder / "new" / "log", 4);
    for (const char* line : {"1", "2", "3", "4", "5"})
        log.Append(line);

    EXPECT_EQ(Read("new/log.old"), "3\n4\n");
    EXPECT_EQ(Read("new/log"), "5\n");
}

TEST_F(LocalReportsTest, AnUncaughtExceptionIsReportedOnlyOnceSwitchedOn) {
    LocalCrashReporter reporter(folder.Path(), "1.2.3");
    const auto crash = [] {
        try {
            throw std::runtime_error("out of dice");
        } catch (const std::exception&) {
            std::terminate();
        }
    };
    EXPECT_DEATH(crash(), "");
    EXPECT_EQ(Read(LocalCrashReporter::FileName), "");

    reporter.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_DEATH(crash(), "");
    EXPECT_THAT(Read(LocalCrashReporter::FileName), testing::HasSubstr(R"("version":"1.2.3","reason":"out of dice")"));
}

} // namespace
