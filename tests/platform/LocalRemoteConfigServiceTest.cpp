/*
 * Runs the local remote config service on two temporary folders, one for shipped resources and one
 * for data, and checks how their files and the defaults combine, when answers arrive and what a
 * broken file does. Requests take the shared callback, which appends its result to a list, and
 * frames must run before that list grows. Fetched values do not show until an activation has gone
 * through as well.
 */
#include "platform/local/LocalRemoteConfigService.h"

#include "engine/app/SteppedApplication.h"
#include "engine/storage/Files.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

class LocalRemoteConfigServiceTest : public testing::Test {
protected:
    // ASSERT_FALSE works here because the function returns void. A failed write ends this helper,
    // not the test that called it.
    static void Write(const TempFolder& folder, std::string_view text) {
        ASSERT_FALSE(Engine::Files::Replace(folder / LocalRemoteConfigService::FileName, text));
    }

    void FetchAndActivate() {
        service.Fetch(record);
        service.Activate(record);
        app.RunFrames(2);
    }

    // The order of these members matters: the application takes the paths of both folders, and the
    // service takes the application.
    TempFolder resources;
    TempFolder data;
    Engine::SteppedApplication app{{.dataFolder = data.Path(), .resourceFolder = resources.Path()}};
    LocalRemoteConfigService service{app};
    std::vector<bool> answers;
    IRemoteConfigService::Done record = [this](bool succeeded) { answers.push_back(succeeded); };
};

TEST_F(LocalRemoteConfigServiceTest, ActivationLaysTheDataFolderOverTheShippedFileOverTheDefaults) {
    Write(resources, R"({"b": 2, "c": "shipped"})");
    Write(data, R"({"c": {"list": [true]}})");
    service.SetDefaults({{"a", "1"}, {"b", "1"}}, record);
    service.Fetch(record);
    app.RunFrames(2);
    // The fetch has been answered, yet the default still holds because nothing was activated.
    EXPECT_EQ(service.Value("b"), "1");

    service.Activate(record);
    app.RunFrames(2);
    // "a" comes from the defaults, "b" goes from 1 to the shipped 2, and the data folder's object
    // replaces the shipped string under "c", given as JSON text without spaces.
    EXPECT_EQ(service.AllValues(), (RemoteValues{{"a", "1"}, {"b", "2"}, {"c", R"({"list":[true]})"}}));
}

TEST_F(LocalRemoteConfigServiceTest, NoFileIsFineAndABrokenOneFailsOnlyTheFetch) {
    FetchAndActivate();
    // The shipped file nests 50,000 arrays and is still read, while the file in the data folder is
    // cut short. The fetch therefore answers false, but "b" still becomes 2.
    Write(resources, R"({"b": 2, "deep": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}");
    Write(data, "{oops");
    FetchAndActivate();
    EXPECT_THAT(answers, ElementsAre(true, true, false, true));
    EXPECT_EQ(service.Value("b"), "2");
}

TEST_F(LocalRemoteConfigServiceTest, AnAnswerNeverComesInTheFrameOfItsRequest) {
    const auto asking = app.On(Engine::FramePhase::Input).Subscribe([this] { service.CheckDependencies(record); });
    app.Step();
    EXPECT_TRUE(answers.empty());
    // The subscriber asks in both frames. After the second step the first request has its answer
    // and the second one is still waiting, hence a single entry.
    app.Step();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(LocalRemoteConfigServiceTest, AStalledRequestIsAnsweredOnceWhenItIsLetGo) {
    service.answers.SetBehaviour("Fetch", AnswerQueue::Behaviour::Stall);
    FetchAndActivate();
    EXPECT_THAT(answers, ElementsAre(true));

    // Failing lets the stalled fetch go with false, and three frames add that one answer and no
    // more.
    service.answers.SetBehaviour(AnswerQueue::Behaviour::Fail);
    app.RunFrames(3);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

} // namespace
} // namespace Platform
