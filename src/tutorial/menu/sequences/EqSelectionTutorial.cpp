/*
 * Runs the equipment lesson as a fixed chain of steps that work on one shared screen controller.
 * Each step narrows what can be tapped before it waits, so the handlers need not check what was
 * picked. Both dice go through an unlock attempt when the sequence starts, as the later steps
 * offer exactly those two.
 */
#include "tutorial/menu/sequences/EqSelectionTutorial.h"

#include "core/SceneManagerHelper.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "screens/equipment/BattleEquipmentSelectionTutorial.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

using namespace Tutorial;

namespace {

BattleEquipmentSelectionTutorial& EqTutorialController() {
    return *TutorialManager::Instance()->eqSelectionTutorial;
}

// The item list is prepared again only when the unlock reports success; otherwise the screen is
// left as it is.
void TryUnlockDice(int dieID) {
    if (TutorialGifts::TryUnlockDie(dieID))
        EqTutorialController().battleEquipmentSelectionUI->PrepareItems();
}

DieEquipmentItem ItemOf(int dieID) {
    return DieEquipmentItem(DieManager::Instance()->GetDie(dieID));
}

} // namespace

// It completes within its own start, so it needs no input from the player and the locks are set
// before the hero is asked for.
class EqSelectionTutorial::Prepare final : public TutorialStep {
    void Start() override {
        EqTutorialController().LockBackBtn();
        EqTutorialController().DisableSlotsInteraction();
        MenuController::Instance()->LockTopBar();
        Complete();
    }
};

/// Points at the one hero who can be picked.
class EqSelectionTutorial::EqSelectionExplanationStep final : public TutorialStep {
public:
    explicit EqSelectionExplanationStep(HeroID heroID) : heroID(heroID) {}

private:
    void Start() override {
        const HeroEquipmentItem hero(HeroManager::Instance()->GetHero(heroID)->HeroContent());
        EqTutorialController().CreateHeroTutHand(hero);
        EqTutorialController().LockHeroesExcept({hero});
        ShowHint("tutorial_preparation_01_b", {.place = HintPlace::Bottom});
        AnalyticsManager::SendEvent("tutorial_play");
        // The event does not tell this step which item was picked. It relies on the lock above,
        // which exempts just this hero.
        CompleteOn(EqTutorialController().OnItemSelected());
    }

    HeroID heroID;
};

/// No die can be picked while the hint about them is read.
class EqSelectionTutorial::WeaponSelectionExplanationStep final : public TutorialStep {
    void Start() override {
        EqTutorialController().LockItemsExcept({});
        // Nothing else in this step completes it: it ends through the hint, which is given the
        // step to confirm.
        ShowHint("tutorial_preparation_02_b", {.place = HintPlace::Bottom, .confirms = this});
    }
};

/// Points at the two dice that can be picked. Each is on offer only while its slot is the selected one.
class EqSelectionTutorial::SelectWeaponsStep final : public TutorialStep {
public:
    // The dice are looked up when the step is constructed, not when it starts.
    SelectWeaponsStep(int weapon1ID, int weapon2ID, std::string textID)
        : weapons{ItemOf(weapon1ID), ItemOf(weapon2ID)}, textID(std::move(textID)) {}

private:
    void Start() override {
        ShowHint(textID, {.place = HintPlace::Bottom});
        EqTutorialController().LockItemsExcept(weapons);
        for (const DieEquipmentItem& weapon : weapons)
            EqTutorialController().CreateWeaponTutHand(weapon);
        // A subscription is used instead of `CompleteOn`, which would end the step at the first
        // pick, while a slot may still be empty.
        subscriptions += EqTutorialController().OnItemSelected().Subscribe([this](const auto&) { OnItemSelected(); });
    }

    // A pick that leaves a slot empty sends the event and keeps the step waiting, and the pick
    // that fills the last slot completes it without that event. The hint goes away with the first
    // pick, as the hands are enough for the rest.
    void OnItemSelected() {
        CloseHint();
        if (EqTutorialController().AllSlotsFilled())
            Complete();
        else
            AnalyticsManager::SendEvent("onboarding_tutorial_armanents4");
    }

    std::vector<DieEquipmentItem> weapons;
    std::string textID;
};

class EqSelectionTutorial::StartBattleStep final : public TutorialStep {
    void Start() override {
        CloseHint();
        EqTutorialController().ShowBattleBtnHand();
        // The step ends when the battle begins to load, not when the button is pressed.
        CompleteOn(SceneManagerHelper::OnBattleLoadStart);
    }
};

void EqSelectionTutorial::OnStart() {
    TryUnlockDice(weapon1ID);
    TryUnlockDice(weapon2ID);
}

// Number 4 is missing from the reports here because `SelectWeaponsStep` sends it itself, between
// the two picks.
StepList EqSelectionTutorial::CreateSteps() {
    return {
        Step<Prepare>(),
        Step<EqSelectionExplanationStep>(HeroID::sir_ralf),
        Report("onboarding_tutorial_armanents2"),
        Step<WeaponSelectionExplanationStep>(),
        Report("onboarding_tutorial_armanents3"),
        Step<SelectWeaponsStep>(weapon1ID, weapon2ID, pickWeaponTextID),
        Report("onboarding_tutorial_armanents5"),
        Step<StartBattleStep>(),
        Report("onboarding_tutorial_armanents6"),
    };
}

} // namespace Kestrun
