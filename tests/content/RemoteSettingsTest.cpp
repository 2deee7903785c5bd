/*
 * Fetches settings over real HTTP from a loopback server and checks what ends up in them. Run
 * starts a routine on a Host component and steps the application until the routine ends or 20
 * seconds have passed. LoadFromRemoteRoutine writes a good answer into the settings, while
 * FetchRoutine compares without writing; both report through a callback that fills a local result.
 */
#include "content/settings/JsonRemoteSettings.h"
#include "engine/app/SteppedApplication.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "support/engine/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace Havlo {
namespace {

using namespace std::chrono_literals;
using enum JsonRemoteSettings::FetchResult;
using Result = JsonRemoteSettings::FetchResult;

struct DoorSettings : JsonRemoteSettingsOf<DoorSettings> {
    int width = 1;
    int height = 2;

    // Names the members that JSON can fill. One that the JSON leaves out keeps its value.
    void DescribeSettings(Archive& archive) override {
        archive.Field("width", width);
        archive.Field("height", height);
    }
};

struct Host : Component {};

class RemoteSettingsTest : public testing::Test {
protected:
    RemoteSettingsTest() {
        app.Provide<IHttpClient>(std::make_unique<CurlHttpClient>(app));
        settings.SetRemoteJsonUrl(server.Url("/door"));
    }

    void Run(Routine routine) {
        const RoutineHandle handle =
            World::Current().Lasting().AddChild("Host").Add<Host>().StartRoutine(std::move(routine));
        // A routine that never ends fails the test instead of hanging it, and the short sleep
        // keeps the loop from spinning while the answer is on its way.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (handle.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            app.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(handle.IsRunning());
    }

    std::optional<Result> Refresh() {
        // Stays empty if the routine ends without calling back, and then equals no Result.
        std::optional<Result> result;
        Run(settings.LoadFromRemoteRoutine([&result](Result outcome) { result = outcome; }));
        return result;
    }

    // Members are destroyed in reverse, so the application goes first, while the settings, the
    // server and the folder still exist.
    TempFolder resources;
    LoopbackServer server;
    DoorSettings settings;
    SteppedApplication app{{.resourceFolder = resources.Path()}};
};

TEST_F(RemoteSettingsTest, TheShippedAssetIsRefreshedMemberByMemberAndKeepsItsAddress) {
    // Doubled braces are literal ones for fmt. Height comes from this asset and width from the
    // server, so the merged pair is (9, 5).
    const std::string shipped = fmt::format(R"({{"remoteJsonUrl": "{}", "height": 5}})", server.Url("/door"));
    ASSERT_FALSE(Files::Replace(resources / "DoorSettings.settings.json", shipped));
    // The answer also tries to replace the address, which must stay the shipped one.
    server.Serve("/door", {.body = R"({"width": 9, "remoteJsonUrl": ""})"});

    Run(ProjectSettingsDatabase::UpdateAllRemoteSettings<DoorSettings>());
    const auto& asset = ProjectSettingsDatabase::LoadOrCreateSettingsAsset<DoorSettings>();
    EXPECT_EQ(std::pair(asset.width, asset.height), std::pair(9, 5));
    EXPECT_EQ(asset.RemoteJsonUrl(), server.Url("/door"));
}

TEST_F(RemoteSettingsTest, FetchingComparesWithoutChanging) {
    // Width starts at 1, so an equal width counts as Latest and 3 as NewVersion; height, absent
    // from both answers, makes no difference.
    for (const auto& [body, expected] : {std::pair{R"({"width": 1})", Latest}, {R"({"width": 3})", NewVersion}}) {
        server.Serve("/door", {.body = body});
        std::optional<Result> result;
        Run(settings.FetchRoutine([&result](Result outcome) { result = outcome; }));
        EXPECT_EQ(result, expected);
        EXPECT_EQ(settings.width, 1);
    }
}

TEST_F(RemoteSettingsTest, BadAnswersChangeNothing) {
    server.Serve("/door", {.body = "<html>"});
    EXPECT_EQ(Refresh(), InvalidJson);
    // Width alone could be read, but must stay 1: an answer is taken whole or not at all.
    server.Serve("/door", {.body = R"({"width": 9, "height": "tall"})"});
    EXPECT_EQ(Refresh(), InvalidJson);
    // The body is good here, so the status alone must refuse it.
    server.Serve("/door", {.status = 500, .body = R"({"width": 9})"});
    EXPECT_EQ(Refresh(), ConnectionProblem);
    server.Serve("/door", {.body = R"({"width": 9})", .stalls = true});
    // Set this late so that the earlier requests are not cut short at 50 ms.
    settings.SetTimeout(50ms);
    EXPECT_EQ(Refresh(), ConnectionProblem);
    EXPECT_EQ(settings.width, 1);
}

TEST_F(RemoteSettingsTest, OnlyWebAddressesAreFetched) {
    // The file exists and holds good JSON, so the refusal can come only from the kind of address.
    ASSERT_FALSE(Files::Replace(resources / "local.json", R"({"width": 9})"));
    for (const std::string& url : {std::string(), "file://" + (resources / "local.json").string()}) {
        settings.SetRemoteJsonUrl(url);
        EXPECT_EQ(Refresh(), ConnectionProblem) << url;
    }
}

} // namespace
} // namespace Havlo
