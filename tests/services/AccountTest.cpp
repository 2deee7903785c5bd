#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalSavedGames.h"
#include "services/account/CloudSaves.h"
#include "services/account/CloudStoreEvents.h"
#include "services/account/GameServices.h"
#include "support/rules/RulesTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Kestrun {
namespace {

using namespace Platform;
using Behaviour = AnswerQueue::Behaviour;
using Status = CloudSaves::Status;
using testing::ElementsAre;

// Counts both calls, but passes only the sign-in on to the local service; showing the achievements
// ends at the counter.
struct CountingGameServices final : LocalGameServices {
    using LocalGameServices::LocalGameServices;

    void SignIn(std::function<void(SignInStatus)> done) override {
        ++signIns;
        LocalGameServices::SignIn(std::move(done));
    }
    void ShowAchievements() override { ++screensShown; }

    int signIns = 0;
    int screensShown = 0;
};

class AccountTest : public RulesTest {
protected:
    AccountTest() {
        Start();
        Provide();
    }

    // The app owns both services and the fixture only borrows them, so the pointers are taken
    // before the move. A test that restarts must call this again, or it would go on steering the
    // services of the earlier run.
    void Provide() {
        auto games = std::make_unique<CountingGameServices>(App());
        auto slots = std::make_unique<LocalSavedGames>(App(), dataFolder.Path());
        account = games.get();
        cloud = slots.get();
        App().Provide<IGameServices>(std::move(games));
        App().Provide<ISavedGames>(std::move(slots));
    }

    void Settle() { App().RunFor(0.2); }

    CountingGameServices* account = nullptr;
    LocalSavedGames* cloud = nullptr;
    Subscriptions listeners;
};

TEST_F(AccountTest, AFailedAutomaticSignInIsTriedTwiceAndThenNotAtTheNextStart) {
    int failures = 0;
    listeners += GameServices::PlayerAuthFailedEvent.Subscribe([&failures] { ++failures; });
    // Set before Init, because Init starts the automatic sign-in at once.
    account->answers.SetBehaviour(Behaviour::Fail);
    GameServices::Init();
    EXPECT_FALSE(GameServices::AuthenticatePlayer(false)) << "one is running";
    Settle();
    // The first failure is followed by a second try without a word; only when that fails too do
    // listeners hear of it, and then once.
    EXPECT_EQ(account->signIns, 2);
    EXPECT_EQ(failures, 1);

    Restart();
    Provide();
    GameServices::Init();
    // The failure is remembered across the restart, so Init leaves the player alone. An explicit
    // request still works, and its success allows automatic sign-in again.
    EXPECT_FALSE(GameServices::IsAuthenticating());
    EXPECT_TRUE(GameServices::AuthenticatePlayer(false));
    Settle();
    EXPECT_TRUE(GameServices::IsPlayerAuthenticated());
    EXPECT_TRUE(GameServices::CanAutoAuth());
}

TEST_F(AccountTest, AScreenThatWaitsForASignInIsDroppedWhenThatFails) {
    // Keeps Init from signing in, so that the request for the screen is what starts it.
    GameServices::SetCanAutoAuth(false);
    GameServices::Init();
    // Failure comes first. If its request were kept, the successful pass would show two screens
    // instead of one.
    for (const Behaviour behaviour : {Behaviour::Fail, Behaviour::Work}) {
        account->answers.SetBehaviour(behaviour);
        GameServices::ShowAchievements();
        Settle();
        EXPECT_EQ(account->screensShown, behaviour == Behaviour::Work ? 1 : 0);
    }
}

TEST_F(AccountTest, TransfersAreSilentWhileSignedOutAndReportEachFailingStep) {
    std::vector<Status> answers;
    listeners +=
        CloudSaves::OnSaveToCloudCompleted.Subscribe([&answers](Status status, const CloudSaves::Metadata* metadata) {
            EXPECT_EQ(metadata, nullptr);
            answers.push_back(status);
        });
    listeners +=
        CloudSaves::OnLoadFromCloudCompleted.Subscribe([&answers](Status status) { answers.push_back(status); });
    const auto transferBothWays = [&] {
        CloudSaves::SaveGameDataToCloud();
        CloudSaves::LoadGameDataFromCloud();
        Settle();
        // Hands the answers over and empties the list, so each call returns only the results of
        // its own two transfers.
        return std::exchange(answers, {});
    };
    EXPECT_THAT(transferBothWays(), testing::IsEmpty());

    GameServices::Init();
    Settle();
    // At first every step fails, then opening works and a later step fails. Either way, saving and
    // loading must each report exactly one error.
    cloud->answers.SetBehaviour(Behaviour::Fail);
    EXPECT_THAT(transferBothWays(), ElementsAre(Status::InternalError, Status::InternalError));
    cloud->answers.SetBehaviour("Open", Behaviour::Work);
    EXPECT_THAT(transferBothWays(), ElementsAre(Status::InternalError, Status::InternalError));
    EXPECT_FALSE(App().QuitRequested());
}

TEST_F(AccountTest, ASlotFileThatMakesNoSenseCanBeSavedOver) {
    GameServices::Init();
    Settle();
    // The byte 0xff never occurs in valid UTF-8, so the file cannot be read as text.
    std::ofstream(cloud->FileOf("game_data")) << "\xff\xfe rubbish";
    const auto fetch = [this] {
        CloudSaves::Metadata found;
        // The lambda writes into a local, so the answer must arrive before fetch returns, which is
        // why Settle runs in between. A null answer leaves the defaults in place.
        CloudSaves::GetCloudSaveMetadata([&found](const auto* metadata) { found = metadata ? *metadata : found; });
        Settle();
        return found;
    };
    // The spoilt file still counts as a slot with its name, but its early date makes it look older
    // than any real save.
    EXPECT_EQ(fetch().name, "game_data");
    EXPECT_LT(fetch().lastModified.Year(), 2000);

    CloudSaves::SaveGameDataToCloud();
    Settle();
    EXPECT_EQ(fetch().lastModified.Date(), Time::UtcNow().Date());
    EXPECT_THAT(fetch().description, testing::StartsWith("Saved game at "));
}

TEST_F(AccountTest, TheStoresNoticesAreMatchedExactly) {
    using enum CloudStoreChangeReason;
    std::vector<CloudStoreChangeReason> reasons;
    listeners += CloudStoreEvents::StorageChangedExternallyEvent.Subscribe(
        [&reasons](auto reason) { reasons.push_back(reason); });
    const auto& events = Managers().Add<CloudStoreEvents>();
    // Case matters: the notice in capitals is not recognised, but listeners still hear of it as
    // Unknown.
    for (const char* notice : {"initialsync", "INITIALSYNC", "accountchange"})
        events.StorageChangedExternallyEventPasser(notice);
    EXPECT_THAT(reasons, ElementsAre(InitialSyncChange, Unknown, AccountChange));
}

} // namespace
} // namespace Kestrun
