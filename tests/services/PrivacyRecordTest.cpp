/*
 * Checks how the player's age and year of birth are stored, completed and protected, and that the
 * network state follows its source. Global() reads the saved record when it is first used, so each
 * test writes the preferences and sets up the network before touching it. The year needs a trusted
 * date, so it is filled in only once a connection or the time service provides one.
 */
#include "data/clock/TimeServiceSettings.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalConnectivityBridge.h"
#include "services/network/NetworkState.h"
#include "services/privacy/UserPrivacyData.h"
#include "support/engine/AppTest.h"
#include "support/engine/LoopbackServer.h"

namespace Havlo::Privacy {
namespace {

// Keeps the pauses in the order they came, so a test can see that both the pause and the resume
// were passed on.
struct WatchedBridge : Platform::LocalConnectivityBridge {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class PrivacyRecord : public AppTest {
protected:
    std::string Stored() const { return preferences.GetString(UserPrivacyData::GlobalPrefsKey); }

    Preferences& preferences = app.Provide<Preferences>(std::make_unique<Preferences>());
    WatchedBridge& network = app.Provide<Platform::IConnectivityBridge>(std::make_unique<WatchedBridge>());
};

TEST_F(PrivacyRecord, AgeGivenOfflineIsCompletedWhenTheNetworkComes) {
    // The second field has the wrong type, which spoils the whole record: the age of 9 is not
    // taken over either, and reads as 0.
    preferences.SetString(UserPrivacyData::GlobalPrefsKey, R"({"age": 9, "adTargeting": "rubbish"})");
    network.SetConnected(false);
    EXPECT_EQ(UserPrivacyData::Global().Age(), 0);

    UserPrivacyData::Global().SetAge(30);
    // Offline the age is saved at once and the year stays 0. Once connected, the year is the
    // current one less the age: 1997 for an age of 30 means the clock stands in 2027.
    EXPECT_EQ(Stored(), R"({"yearOfBirth":0,"age":30,"adTargeting":false,"prefsKey":"UserDataGlobal"})");
    network.SetConnected(true);
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("yearOfBirth":1997,"age":30)"));
}

TEST_F(PrivacyRecord, YearComesFromTheTimeServiceAndAFailureChangesNothing) {
    LoopbackServer server;
    auto& http = app.Provide<IHttpClient>(std::make_unique<CurlHttpClient>(app));
    // Must come before the first Global(), which already sends a request to this address.
    Kestrun::TimeServiceSettings::Instance() = {"127.0.0.1", server.Port()};
    preferences.SetString(UserPrivacyData::GlobalPrefsKey, R"({"yearOfBirth": 2000})");

    // The date itself is sound and would make the player 52, so an age of 0 shows that a failed
    // answer is not used.
    server.Serve("/system/time", {.status = 503, .headers = {{"Date", "Mon, 01 Jan 2052 00:00:00 GMT"}}});
    UserPrivacyData& record = UserPrivacyData::Global();
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return !server.Requests().empty(); }));
    // An age that stays the same gives nothing to wait for, so a second request is sent and
    // awaited to give the first answer time to arrive.
    const auto later = http.Send({.url = server.Url("/system/time")});
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return later->isDone; }));
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    EXPECT_EQ(record.Age(), 0);

    // The last day of 2024 was a Tuesday, so this date names no day at all.
    server.Serve("/system/time", {.headers = {{"Date", "Mon, 31 Dec 2024 23:59:59 GMT"}}});
    record.TryUpdateDataBasedOnServerTime();
    // The third request is the record's own; the first two were its earlier one and the one sent
    // by this test.
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return server.Requests().size() == 3; }));
    const auto afterThat = http.Send({.url = server.Url("/system/time")});
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return afterThat->isDone; }));
    EXPECT_EQ(record.Age(), 0);

    server.Serve("/system/time", {.headers = {{"Date", "Tue, 31 Dec 2024 23:59:59 GMT"}}});
    record.TryUpdateDataBasedOnServerTime();
    // With the right weekday the date counts, and 2024 less 2000 gives 24.
    EXPECT_TRUE(RunUntilInRealTime(app, [&] { return record.Age() == 24; }));
}

TEST_F(PrivacyRecord, NetworkStateFollowsItsSourceAndPassesPausesOn) {
    using namespace Networking;
    struct Offline : INetworkStateBroadcaster {
        bool IsConnected() const override { return false; }
    };
    EXPECT_TRUE(NetworkState::IsConnected());
    app.OnPause.Raise(true);
    app.OnPause.Raise(false);
    EXPECT_THAT(network.pauses, testing::ElementsAre(true, false));

    // The bridge is still connected, so a false answer can only come from the new source.
    NetworkState::SetBroadcaster(std::make_shared<Offline>());
    EXPECT_FALSE(NetworkState::IsConnected());
}

} // namespace
} // namespace Havlo::Privacy
