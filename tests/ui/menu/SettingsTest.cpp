#include "MenuFixture.h"
#include "core/audio/AudioManager.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/controls/TextField.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalSavedGames.h"
#include "ui/glossary/GlossaryRows.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

using Behaviour = Platform::AnswerQueue::Behaviour;
using testing::HasSubstr;

class SettingsTest : public MenuFixture {
protected:
    // The cast is to a reference, so a test run with another implementation registered throws
    // std::bad_cast here and does not go on with a null service.
    static auto& Account() { return dynamic_cast<Platform::LocalGameServices&>(Service<Platform::IGameServices>()); }
    static auto& Cloud() { return dynamic_cast<Platform::LocalSavedGames&>(Service<Platform::ISavedGames>()); }

    void OpenSettings() const {
        game.ReachMenu();
        TapAll({"SettingsButton"});
    }

    void Redeem(std::string_view code) const {
        TapAll({"CodeField"});
        // Twenty backspaces go in ahead of the code, so that up to twenty characters left by an
        // earlier try do not run into the new one.
        game.Type(std::string(20, '\b') + std::string(code));
        TapAll({"Redeem"});
    }

    std::string CloudInfo() const { return game.TextOf("CloudSavesPopup/Info"); }
    bool CanPress(const char* name) const { return game.Get(name).Get<Control>()->IsUsable(); }

    /// The window of that kind that waits, made ahead, to be shown next.
    template <class T>
    static T* MadeAhead() {
        // Windows made ahead are asleep, so the search has to include inactive nodes. The result
        // is null while there is none.
        return WindowController::Instance()->GetNode().GetInChildren<T>(IncludeInactive::Yes);
    }
};

TEST_F(SettingsTest, TheSwitchesSurviveARestart) {
    OpenSettings();
    EXPECT_FALSE(game.Sees("Community")) << "no address is set";
    TapAll({"MusicSwitch", "VibrationsSwitch", "SkipRollSwitch"});
    // The switches are saved after a delay, so a restart right after the taps could lose them.
    game.Wait(GameData::InvokeSaveDelay);
    game.Restart();
    OpenSettings();

    // SoundsSwitch was not tapped and shows that the others changed alone. SkipRollSwitch starts
    // off, so its one tap leaves it on.
    for (const char* look : {"MusicSwitch/Off", "SoundsSwitch/On", "VibrationsSwitch/Off", "SkipRollSwitch/On"})
        EXPECT_TRUE(game.Sees(look)) << look;
    EXPECT_FALSE(GameData::SettingsData().musicEnabled);
    EXPECT_TRUE(GameData::SettingsData().autoSkip);
}

// In the menu's quiet frames the next settings and glossary windows are made ahead, asleep; they show what holds when
// they open, and the next opening gets others.
TEST_F(SettingsTest, WindowsMadeAheadShowWhatHoldsWhenTheyOpenAndTheNextOpeningGetsOthers) {
    game.ReachMenu();
    game.Until("the windows made ahead", [] { return MadeAhead<SettingsWindow>() && MadeAhead<GlossaryWindow>(); });
    // Held as Refs and not as plain pointers, because the test asks further down whether these two
    // windows are gone.
    const Ref<SettingsWindow> settings = *MadeAhead<SettingsWindow>();
    const Ref<GlossaryWindow> glossary = *MadeAhead<GlossaryWindow>();
    // Turned off after the window was made, so a window that read the setting while being made
    // would still show the switch on.
    AudioManager::Instance()->EnableMusic(false);

    TapAll({"SettingsButton"});
    EXPECT_EQ(game.Get("SettingsWindow").Get<SettingsWindow>(), settings.Get());
    EXPECT_TRUE(game.Sees("MusicSwitch/Off")) << "the switch reads the setting as it opens";
    TapAll({"Glossary"});
    EXPECT_EQ(game.Get("GlossaryWindow").Get<GlossaryWindow>(), glossary.Get());
    EXPECT_TRUE(game.Sees("EffectsPage"));
    EXPECT_FALSE(game.Get("EffectsPage").GetAllInChildren<GlossaryRow>().empty());
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    game.Wait(1);
    EXPECT_EQ(MadeAhead<SettingsWindow>(), nullptr) << "nothing is made ahead while a window shows";

    // The glossary lies over the settings, so the first press closes it and the second closes the
    // settings.
    game.Back();
    game.Back();
    game.Until("others made ahead",
               [&] { return !settings && !glossary && MadeAhead<SettingsWindow>() && MadeAhead<GlossaryWindow>(); });
    TapAll({"SettingsButton"});
    EXPECT_TRUE(game.Sees("MusicSwitch/Off"));
}

TEST_F(SettingsTest, APromoCodePaysOnceHoweverItIsSpelt) {
    // The reward text holds two pairs, 500 Soft and 25 Hard, which is why a Reward#2 is looked for
    // below.
    SetRemoteValues(R"({"promo_code_test": [{"code": "Gift", "rewards": "Soft;500;Hard;25"}]})");
    OpenSettings();
    const int before = Balance(CurrencyType::Soft);

    // The first three letters of a valid code must not pass for the whole.
    Redeem("gif");
    EXPECT_EQ(game.TextOf("CodeField"), "Invalid code");
    Redeem("gift");
    EXPECT_TRUE(game.Sees("CodeRewards/Reward#2"));
    EXPECT_EQ(Balance(CurrencyType::Soft), before + 500);

    // The restart shows that the use of a code is kept in the save, and the capitals that another
    // spelling counts as the same code. The balance stays at before + 500.
    game.Restart();
    OpenSettings();
    Redeem("GIFT");
    EXPECT_FALSE(game.Sees("CodeRewards"));
    EXPECT_EQ(game.Get("CodeField").Get<TextField>()->Value(), "");
    EXPECT_EQ(Balance(CurrencyType::Soft), before + 500);
}

TEST_F(SettingsTest, APlayerSignsInUploadsPlaysOnAndGetsTheUploadedGameBack) {
    // Sign-in has to fail before the menu is reached, or the player could already be signed in
    // when the settings open.
    Account().answers.SetBehaviour(Behaviour::Fail);
    OpenSettings();
    EXPECT_FALSE(game.Sees("CloudSave"));
    Account().answers.SetBehaviour(Behaviour::Work);
    SetBalance(CurrencyType::Soft, 777);

    TapAll({"SignIn", "CloudSave"});
    EXPECT_EQ(CloudInfo(), "Cloud Save not found");
    EXPECT_FALSE(game.Sees("Load"));
    // The upload holds 777 and music on. Music is switched off and the balance set to 5
    // afterwards, so both values tell the loaded game from the one played on.
    TapAll({"Save", "CloudSavesPopup/Close", "MusicSwitch"});
    SetBalance(CurrencyType::Soft, 5);

    TapAll({"CloudSave", "Load"});
    EXPECT_THAT(CloudInfo(), HasSubstr("Cloud Save: 20"));
    game.TapWhenReady("Confirm");
    game.Until("the game to quit", [this] { return game.App().QuitRequested(); });
    // A save made while the game is quitting must not put the running game's 5 over the loaded
    // 777.
    GameData::Save();

    game.Restart();
    game.ReachMenu();
    EXPECT_EQ(game.TextOf("SoftCounter"), "777");
    EXPECT_TRUE(GameData::SettingsData().musicEnabled);
}

TEST_F(SettingsTest, ADamagedCloudCopyChangesNothing) {
    OpenSettings();
    TapAll({"CloudSave", "Save", "CloudSavesPopup/Close", "CloudSave"});
    // Set after the upload, so a load that went through by mistake would show in the balance.
    SetBalance(CurrencyType::Soft, 42);

    const std::string save = GameData::GetDataForCloud();
    // Three kinds of damage: no data at all, valid JSON without content, and the first half of a
    // real save.
    for (const std::string& damaged : {std::string(), std::string("{}"), save.substr(0, save.size() / 2)}) {
        // The file starts with a date line and a title line, and the data follows. The stream is a
        // temporary that closes at the end of this statement, so the file is complete before Load
        // is tapped.
        std::ofstream(Cloud().FileOf("game_data")) << "2025-01-01 10:00:00\nSaved game\n" << damaged;
        TapAll({"Load", "Confirm"});
        EXPECT_EQ(CloudInfo(), "Cloud Load failed!");
        // A load that succeeds ends in quitting, and the remaining rounds would mean nothing after
        // that.
        ASSERT_FALSE(game.App().QuitRequested());
    }
    game.Restart();
    game.ReachMenu();
    EXPECT_EQ(Balance(CurrencyType::Soft), 42);
}

TEST_F(SettingsTest, TheCloudPopupWaitsForASlowServiceAndReportsItsFailures) {
    OpenSettings();
    Cloud().answers.SetBehaviour(Behaviour::Stall);
    // The popup is closed with its request still unanswered and opened again, so an answer to the
    // first opening may arrive while the second one shows.
    TapAll({"CloudSave", "CloudSavesPopup/Close", "CloudSave"});
    // The change of behaviour ends the stalled requests, so the failure appears without another
    // tap.
    Cloud().answers.SetBehaviour(Behaviour::Fail);
    game.Wait(0.1);
    EXPECT_EQ(CloudInfo(), "Could not reach the cloud!");

    Cloud().answers.SetBehaviour(Behaviour::Work);
    // Reading the cloud works again and just the commit stalls, which lets the test get as far as
    // tapping Save.
    Cloud().answers.SetBehaviour("Commit", Behaviour::Stall);
    TapAll({"CloudSavesPopup/Close", "CloudSave", "Save"});
    // Neither the back key nor the close button may take the popup away while the upload is under
    // way.
    game.Back();
    game.Tap("CloudSavesPopup/Close");
    EXPECT_EQ(CloudInfo(), "Saving...");

    Cloud().answers.SetBehaviour("Commit", Behaviour::Fail);
    game.Wait(0.1);
    EXPECT_EQ(CloudInfo(), "Cloud Save failed!");
    EXPECT_FALSE(CanPress("Save"));
    EXPECT_TRUE(CanPress("CloudSavesPopup/Close"));

    // Once the close button works again, so does the back key, and it leaves the settings open.
    game.Back();
    game.UntilGone("CloudSavesPopup");
    EXPECT_TRUE(game.Sees("SettingsWindow"));
}

} // namespace
} // namespace Kestrun
