/*
 * Checks where the current time comes from and how timers built on it complete and are stored.
 * ServerTime asks an HTTP service when a host is set, and takes the device clock when there is
 * none or when an answer is refused. In most tests the HTTP client only records the transfers,
 * Answer() completes one, and the app step after it lets the clock notice. Settings must be in
 * place before ServerTime is added, which is the order Start() keeps.
 */
#include "data/clock/ServerTime.h"
#include "data/clock/TimeServiceSettings.h"
#include "data/clock/TimerData.h"
#include "engine/net/CurlHttpClient.h"
#include "support/engine/AppTest.h"
#include "support/engine/LoopbackServer.h"
#include "utility/serialization/Json.h"

namespace Kestrun {
namespace {

/// Lets a test answer requests itself, in any order.
struct HeldHttpClient final : IHttpClient {
    // Shared with whoever sent the request, so filling in a transfer here is seen by the
    // requester.
    std::vector<std::shared_ptr<HttpTransfer>> transfers;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest) override {
        return transfers.emplace_back(std::make_shared<HttpTransfer>());
    }
};

class ServerTimeTest : public AppTest {
protected:
    const DateTime deviceTime{2027, 3, 10, 12};
    // Equals 1734500000 seconds of Unix time, the number the answers below carry in milliseconds.
    const DateTime serviceTime{2024, 12, 18, 5, 33, 20};
    HeldHttpClient& http = app.Provide<IHttpClient>(std::make_unique<HeldHttpClient>());

    ServerTime& Start(TimeServiceSettings settings) {
        TimeServiceSettings::Instance() = std::move(settings);
        return root.Add<ServerTime>();
    }

    void Answer(std::size_t request, int status, std::string body) {
        *http.transfers.at(request) = {.isDone = true, .response = {.status = status, .body = std::move(body)}};
        // A step of zero seconds runs the update without moving the time.
        app.Step(0);
    }

    static double SecondsFrom(DateTime time) { return std::abs((ServerTime::UtcNow() - time).TotalSeconds()); }
};

TEST_F(ServerTimeTest, TakesTheTimeOfARealServiceAndRunsOnRealTime) {
    LoopbackServer server;
    server.Serve("/system/time", {.body = R"({"now":1734500000123,"zone":1})"});
    app.Provide<IHttpClient>(std::make_unique<CurlHttpClient>(app));
    const ServerTime& clock = Start({"127.0.0.1", server.Port()});
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return clock.IsInitialized(); }));
    EXPECT_EQ(ServerTime::UtcNow(), serviceTime.AddSeconds(0.123));

    // Neither a stopped time scale nor a jump of the device clock may affect the server time: only
    // the 90 seconds of the step are added.
    Time::SetScale(0);
    app.GetClock()->SetUtcNow({2040, 1, 1});
    app.Step(90);
    EXPECT_EQ(ServerTime::UtcNow(), serviceTime.AddSeconds(90.123));
}

TEST_F(ServerTimeTest, WithoutAHostItTakesTheDeviceClockAtOnce) {
    EXPECT_TRUE(Start({}).IsInitialized());
    EXPECT_LT(SecondsFrom(deviceTime), 0.001);
    EXPECT_TRUE(http.transfers.empty());
}

TEST_F(ServerTimeTest, TimeInTheBackgroundCountsOnce) {
    Start({});
    app.OnPause.Raise(true);
    app.GetClock()->Advance(3600);
    app.OnPause.Raise(false);
    // One hour away plus one second gives 3601; counting the hour twice would give 7201.
    app.Step(1);
    EXPECT_LT(SecondsFrom(deviceTime.AddSeconds(3601)), 0.001);
}

TEST_F(ServerTimeTest, AnswersThatHoldNoTrueTimeFallBackOnTheDevice) {
    ServerTime& clock = Start({"time.test"});
    Answer(0, 200, "no digits");
    // A first answer with status 200 but no digit in its text leaves the clock uninitialized.
    EXPECT_FALSE(clock.IsInitialized());

    // Digits count only with a success status, so 503 and 304 are refused. 253402300800000 ms is
    // the first moment of year 10000, past the last date DateTime holds, and the last number does
    // not fit in 64 bits.
    const std::pair<int, const char*> answers[] = {
        {0, ""}, {200, ""}, {503, "Error 503"}, {304, "5"}, {200, "253402300800000"}, {200, "99999999999999999999999"}};
    for (const auto& [status, body] : answers) {
        // A good answer comes first in each round; otherwise the device time left by the round
        // before would pass the check.
        clock.GetServerTime();
        Answer(http.transfers.size() - 1, 200, "1734500000000");
        ASSERT_EQ(ServerTime::UtcNow(), serviceTime);
        clock.GetServerTime();
        Answer(http.transfers.size() - 1, status, body);
        EXPECT_LT(SecondsFrom(deviceTime), 0.001) << status << body;
    }
}

TEST_F(ServerTimeTest, ReturningToTheForegroundAsksAgainAndDropsTheOlderRequest) {
    Start({"time.test"});
    app.OnFocus.Raise(false);
    app.OnPause.Raise(true);
    app.OnPause.Raise(false);
    app.OnFocus.Raise(true);
    // One request comes from the start and two from the return, so index 2 is the newest.
    ASSERT_EQ(http.transfers.size(), 3U);

    Answer(2, 200, "1734500000000");
    // This late answer would move the clock to one second after the 1970 epoch if the older
    // request were still followed.
    Answer(1, 200, "1000");
    EXPECT_EQ(ServerTime::UtcNow(), serviceTime);
}

TEST_F(ServerTimeTest, ATimerCompletesAtItsTimeAndNeverWithoutOne) {
    Start({});
    auto timer = TimerData::FromDateTime(ServerTime::UtcNow().AddSeconds(2));
    app.Step(1);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_EQ(timer.GetTimeLeft(), TimeSpan::FromSeconds(1));
    app.Step(1);
    EXPECT_TRUE(timer.IsCompleted());

    // February 30 does not exist, so reading succeeds but leaves the timer without a time: it
    // never completes, and its end reads as the epoch.
    ASSERT_TRUE(FromJson(R"({"_dateTime":"02.30.2024 00:00:00"})", timer));
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_EQ(timer.GetTimePassed(), TimeSpan());
    EXPECT_EQ(timer.GetEndTime(), DateTime::UnixEpoch());
}

TEST(TimerData, StoresItsTimeToTheSecondOrNothingAndKeepsItWhereTheDocumentLeavesItOut) {
    // The half second is cut off, not rounded up.
    TimerData timer = TimerData::FromDateTime(DateTime(2031, 3, 4, 5, 6, 7).AddSeconds(0.5));
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":"03.04.2031 05:06:07"})");
    ASSERT_TRUE(FromJson("{}", timer));
    EXPECT_EQ(timer.GetEndTime(), DateTime(2031, 3, 4, 5, 6, 7));

    timer.Clear();
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":""})");
    ASSERT_TRUE(FromJson("{}", timer));
    EXPECT_FALSE(timer.IsInitialized());
}

TEST_F(ServerTimeTest, ATimerWritesItsNewTimeWhateverChangedIt) {
    Start({});
    TimerData timer = TimerData::FromDateTime(DateTime(2031, 3, 4, 5, 6, 7));
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":"03.04.2031 05:06:07"})");
    timer.SetDateTime(DateTime(2032, 1, 2, 3, 4, 5));
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":"01.02.2032 03:04:05"})");
    timer.SetNow();
    EXPECT_EQ(ToJson(timer), fmt::format(R"({{"_dateTime":"{}"}})", timer.GetEndTime().ToString(TimerData::Pattern)));
    ASSERT_TRUE(FromJson(R"({"_dateTime":"12.31.2033 23:59:58"})", timer));
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":"12.31.2033 23:59:58"})");
    timer.Clear();
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":""})");
    // The epoch is a real time and is written out, unlike a cleared timer, although GetEndTime()
    // returns the epoch for both.
    timer = TimerData::FromDateTime(DateTime::UnixEpoch());
    EXPECT_EQ(ToJson(timer), R"({"_dateTime":"01.01.1970 00:00:00"})");
}

} // namespace
} // namespace Kestrun
