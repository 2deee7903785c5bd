#include "tutorial/menu/sequences/DiceUpgradeTutorialSequence.h"

#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/dice/cards/DieView.h"
#include "screens/dice/grid/DieGridTier.h"
#include "screens/dice/grid/WindowDieUpgradeGrid.h"
#include "screens/dice/info/DieInfoUI.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/windows/SpecialOfferPopupWindow.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun::Tutorial {
namespace {

constexpr int TaughtDieID = TutorialConst::PurpleDieID;
constexpr int TaughtSide = 1;
constexpr int FirstTaughtTier = 1;
constexpr int LastTaughtTier = 2;

bool OwnsTaughtSide(int tier) {
    return GameData::GetDieData(TaughtDieID).IsSideUnlocked(tier, TaughtSide);
}

/// Forging may have brought up an offer. It is put off to the next forging, which the lesson will not be in the way of.
void PostponeTierUpOffer() {
    if (!WindowManager::Instance()->CloseWindow<SpecialOfferPopupWindow>())
        return;
    auto* trigger = SpecialOffersManager::Instance()->GetTrigger(OfferTriggerIds::TierUp);
    // Thrown from here, the error would end the game in the middle of the forge's click; the lesson goes on instead.
    if (!trigger)
        return Log::Error("The content has no offer trigger \"{}\" to put off.", OfferTriggerIds::TierUp);
    trigger->TryResetCooldown();
}

void OfferStarterPack() {
    SpecialOffersManager::Instance()->TryTrigger(OfferTriggerIds::EndDiceTutorial, {}, {}, {}, {},
                                                 /*isStarterPack=*/true);
}

} // namespace

/// Points at the die's card, the only one that can be tapped.
class DiceUpgradeTutorialSequence::PickDiceStep final : public TutorialStep {
    void Start() override {
        ShowHint("new_tutorial_dice_upgrade_2", {.place = HintPlace::Bottom});
        WhenPageOpens([] { return DiceScreenUI::HasInstance() && DiceScreenUI::Instance()->IsActiveAndEnabled(); },
                      SlowPoll, [this] { PointAtCard(*DiceScreenUI::Instance()); });
    }

    void PointAtCard(DiceScreenUI& page) {
        page.LockTabsExceptFirst();
        page.LockAllDiceViewsExcept(TaughtDieID);
        page.ShowTutorialHandOn(TaughtDieID);
        page.dieScrollRect->SetEnabled(false);
        CompleteOn(page.GetDieView(TaughtDieID)->OnClick);
    }

    void OnComplete() override {
        CloseHint();
        DiceScreenUI& page = *DiceScreenUI::Instance();
        page.HideTutorialHandOn(TaughtDieID);
        page.dieScrollRect->SetEnabled(true);
        page.UnlockAllTabs();
        page.UnlockAllDiceViews();
    }
};

/// Points at the forge button of the die's window. Its hint stays until the next step replaces it.
class DiceUpgradeTutorialSequence::LevelUpWeaponStep final : public TutorialStep {
    void Start() override {
        dieInfoUI = WindowController::Instance()->CurrentDieInfoUI();
        if (GameData::GetDieData(TaughtDieID).Tier() >= LastTaughtTier)
            return Complete();

        dieInfoUI->LockBackBtn();
        Guide().ShowPointingHandOnParent(*dieInfoUI->upgradeButton);
        CompleteOn(dieInfoUI->OnActionUpgrade);
        pendingHint = Guide().WhenReady([this] { return dieInfoUI && dieInfoUI->IsActiveAndEnabled(); }, QuickPoll,
                                        [] { ShowHint("new_tutorial_dice_upgrade_3", {.place = HintPlace::Bottom}); });
    }

    void OnComplete() override {
        pendingHint.Stop();
        if (dieInfoUI)
            dieInfoUI->UnlockBackBtn();
    }

    Ref<DieInfoUI> dieInfoUI;
    RoutineHandle pendingHint;
};

/// Gives away the first side of tiers 1 and 2, one after the other, and then points the way out of the window.
class DiceUpgradeTutorialSequence::UpgradeDiceSideStep final : public TutorialStep {
    void Start() override {
        if (OwnsTaughtSide(LastTaughtTier))
            return Complete();

        PostponeTierUpOffer();
        dieInfoUI = WindowController::Instance()->CurrentDieInfoUI();
        dieInfoUI->LockBackBtn();
        dieInfoUI->ShouldLockScroll(true);
        Guide().WhenReady([this] { return dieInfoUI && dieInfoUI->IsActiveAndEnabled(); }, QuickPoll,
                          [this] {
                              ShowHint("new_tutorial_dice_upgrade_4");
                              TeachNextSide();
                          },
                          // The lesson stops here, and lets the player out of the window and the page.
                          [this] {
                              if (dieInfoUI) {
                                  dieInfoUI->UnlockBackBtn();
                                  dieInfoUI->ShouldLockScroll(false);
                              }
                              ReleaseMenu();
                          });
    }

    void TeachNextSide() {
        if (!OwnsTaughtSide(FirstTaughtTier)) {
            GiveAwaySide(FirstTaughtTier);
        } else if (!OwnsTaughtSide(LastTaughtTier)) {
            AnalyticsManager::SendEvent("onboarding_tutorial_diceupg4");
            GiveAwaySide(LastTaughtTier);
        } else {
            PointAtBackButton();
            AnalyticsManager::SendEvent("onboarding_tutorial_diceupg5");
        }
    }

    void GiveAwaySide(int tier) {
        const Ref<DieGridTier> row = dieInfoUI->upgradesPanel->GetDieGridTier(tier);
        if (!row) {
            Log::Error("The dice tutorial needs tier {} of die {}, which the content lacks.", tier, TaughtDieID);
            return PointAtBackButton();
        }

        DieGridSide& cell = row->GetDieSideView(TaughtSide - 1);
        cell.isTutorial = true;
        highlightedDieGridSides.emplace_back(cell);
        dieInfoUI->upgradesPanel->RefreshDieTiers();
        // A tier's row is in view when the grid stands at the tier above it. The first row too is scrolled to: the
        // window opens at the die's own tier, out of its sight for a die forged further, and the grid is held still.
        dieInfoUI->ScrollToTier(tier + 1);
        Guide().ShowPointingHandOnParent(cell.buyButton->GetNode());
        purchase = cell.buyButton->OnClick().Subscribe([this] { TeachNextSide(); });
    }

    void PointAtBackButton() {
        purchase.Reset();
        dieInfoUI->UnlockBackBtn();
        Guide().ShowPointingHandOnParent(dieInfoUI->backBtn->GetNode());
        CompleteOn(dieInfoUI->backBtn->OnClick());
    }

    void OnComplete() override {
        CloseHint();
        for (const auto& cell : std::exchange(highlightedDieGridSides, {}))
            cell->isTutorial = false;
        if (dieInfoUI)
            dieInfoUI->ShouldLockScroll(false);
    }

    Ref<DieInfoUI> dieInfoUI;
    std::vector<Ref<DieGridSide>> highlightedDieGridSides;
    Subscription purchase;
};

StepList DiceUpgradeTutorialSequence::CreateSteps() {
    // A lesson that is over before it begins makes no offer either.
    if (OwnsTaughtSide(LastTaughtTier))
        return {};

    return {
        Step<MenuButtonStep>(MenuScreenType::DICE, "new_tutorial_dice_upgrade_1", DirectionPointing::RightUp),
        Report("onboarding_tutorial_diceupg1"),
        Step<PickDiceStep>(),
        Report("onboarding_tutorial_diceupg2"),
        Step<LevelUpWeaponStep>(),
        Report("onboarding_tutorial_diceupg3"),
        Step<UpgradeDiceSideStep>(),
        Report("onboarding_tutorial_diceupg6"),
        Step<LockAllScreenButtonsExceptStep>(MenuScreenType::WORLD),
        Step<MenuButtonStep>(MenuScreenType::WORLD, "new_tutorial_dice_upgrade_6", DirectionPointing::RightUp),
        Report("onboarding_tutorial_diceupg7"),
        Step<MessageStep>("new_tutorial_dice_upgrade_8", OfferStarterPack),
        Report("onboarding_tutorial_diceupg8"),
    };
}

} // namespace Kestrun::Tutorial
