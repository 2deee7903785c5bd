#include "tutorial/menu/steps/MenuTutorialSequence.h"

#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/heroes/HeroManager.h"
#include "engine/widgets/controls/Button.h"
#include "screens/summary/SummaryUI.h"
#include "screens/world/map/LevelItemView.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/menu/scene/LevelSelectionTutorial.h"
#include "tutorial/menu/scene/WorldSelectionTutorial.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"
#include "ui/windows/popups/TutorialHintWindow.h"

#include <stdexcept>

namespace Kestrun::Tutorial {
namespace {

LevelSelectionTutorial& LevelMap() {
    return *TutorialManager::Instance()->levelSelectionTutorial;
}

} // namespace

void MenuTutorialSequence::LockBarsExcept(MenuScreenType page) {
    MenuController::Instance()->LockTopBar();
    MenuController::Instance()->LockAllScreenButtonsExcept(page);
}

void MenuTutorialSequence::ReleaseMenu() {
    MenuController::Instance()->UnlockTopBar();
    MenuController::Instance()->UnlockallScreenBtns();
    Guide().HideHand();
}

void MenuTutorialSequence::WhenPageOpens(std::function<bool()> isOpen, int poll, std::function<void()> setUp) {
    Guide().HideHand();
    Guide().ToggleMainScreenLock(true);
    Guide().WhenReady(
        std::move(isOpen), poll,
        [setUp = std::move(setUp)] {
            Guide().ToggleMainScreenLock(false);
            setUp();
        },
        // The lesson stops here, and the player is not to be kept on a page that it never set up.
        [] {
            Guide().ToggleMainScreenLock(false);
            ReleaseMenu();
        });
}

void MenuTutorialSequence::StartBattleWithFirstEquipment() {
    Hero& hero = *HeroManager::Instance()->GetHero(HeroID::sir_ralf);
    BattleManager::Instance()->SelectHero(hero);
    hero.SelectDice({TutorialConst::PurpleDieID, TutorialConst::YellowDieID});
    AudioManager::Instance()->Pause(GameSoundsSO::Instance().menuTrack);
    BattleManager::Instance()->StartBattle();
}

void MenuTutorialSequence::GoToLevelSelectionTutorialStep::Start() {
    MenuController::Instance()->OpenWorldScreen();
    LockBarsExcept(MenuScreenType::WORLD);
    Guide().HideHand();

    WorldSelectionTutorial& worlds = *TutorialManager::Instance()->worldSelectionTutorial;
    worlds.DisableWorldScrolling();
    worlds.ShowPlayBtnTutorialHand();
    ShowHint(hintTextID);
    CompleteOn(worlds.OnLevelSelectionOpened);
}

void MenuTutorialSequence::SelectLevelStep::Start() {
    ShowHint(hintTextID);
    LevelMap().CreateTutorialHandForLevel(level);
    LevelMap().DisableScrolling();
    // Reopening the map would replace the level that is listened to, and the lesson would wait for it for good.
    LevelMap().ToggleBackBtnLock(true);
    CompleteOn(LevelMap().GetLevelItem(level)->onClick);
}

void MenuTutorialSequence::SelectLevelStep::OnComplete() {
    CloseHint();
    LevelMap().ToggleBackBtnLock(false);
}

void MenuTutorialSequence::BattleButtonStep::Start() {
    hint = ShowHint(hintTextID, {.place = HintPlace::Bottom, .shadowLock = false});
    // At the bottom, the hint would hide the button that it is about.
    if (const auto* box = dynamic_cast<TutorialHintWindow*>(hint.Get()))
        LevelMap().KeepDetailsClearOf(box->hintBoxRect);
    LevelMap().ShowBattleTutorialHand();
    // Reopening the map would take away the level's hand and its details, and with them the way to this button.
    LevelMap().ToggleBackBtnLock(true);
    LevelMap().OverrideBattleButtonAction([this, previousAction = LevelMap().ButtonAction()] {
        Complete();
        if (action)
            action();
        else
            previousAction->Raise();
        // Its own hint only: the button's work may have opened the equipment, and the next lesson's hint with it.
        CloseHint(hint);
    });
}

void MenuTutorialSequence::BattleButtonStep::OnComplete() {
    LevelMap().ToggleBackBtnLock(false);
    LevelMap().KeepDetailsClearOf(nullptr);
}

void MenuTutorialSequence::StartBattleStep::Start() {
    Complete();
    StartBattleWithFirstEquipment();
}

void MenuTutorialSequence::BackSummaryStep::Start() {
    SummaryUI& summary = *Guide().summaryUI;
    if (!summary.IsActive())
        return Complete();

    ShowHint(hintTextID);
    summary.ToggleButtonsLock(true);
    Guide().ShowPointingHand(summary.backButton->GetNode(), {}, DirectionPointing::RightUp);
    CompleteOn(summary.backButton->OnClick());
}

void MenuTutorialSequence::BackSummaryStep::OnComplete() {
    CloseHint();
    Guide().summaryUI->ToggleButtonsLock(false);
}

void MenuTutorialSequence::MenuButtonStep::Start() {
    ShowHint(hintTextID);
    const MenuScreenBtn* pageButton = MenuController::Instance()->GetButton(menuScreenType);
    if (!pageButton)
        throw std::invalid_argument(
            fmt::format("A tutorial points at the page {}, which has no button.", menuScreenType));

    Node& target = pageButton->GetNode();
    Guide().ShowPointingHandOnParent(target, {0.f, target.Size().y}, directionPointing);
    Guide().ToggleMainScreenLock(true);
    CompleteOn(pageButton->button->OnClick());
}

void MenuTutorialSequence::MenuButtonStep::OnComplete() {
    CloseHint();
    Guide().ToggleMainScreenLock(false);
}

void MenuTutorialSequence::LockAllScreenButtonsExceptStep::Start() {
    MenuController::Instance()->LockAllScreenButtonsExcept(menuScreenType);
    Complete();
}

void MenuTutorialSequence::MessageStep::Start() {
    Guide().HideHand();
    // The dimming takes no touches, and the message must not be carried along into a battle.
    Guide().ToggleMainScreenLock(true);
    ShowHint(hintTextID, {.fade = true, .confirms = this});
}

void MenuTutorialSequence::MessageStep::OnComplete() {
    Guide().ToggleMainScreenLock(false);
    if (onConfirmed)
        onConfirmed();
}

} // namespace Kestrun::Tutorial
