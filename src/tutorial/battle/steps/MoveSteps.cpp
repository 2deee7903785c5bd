/*
 * Guides the player through single moves: dragging a die, ending the turn, opening the spell book,
 * casting a spell or reading a die's description. Start narrows the controls to the wanted move,
 * shows a hint and a hand, and subscribes to the game event that proves the move was made.
 * OnComplete, where a step has one, undoes part of this, and what it leaves locked is up to the
 * next step.
 */
#include "tutorial/battle/steps/MoveSteps.h"

#include "battle/GameplayController.h"
#include "battle/GameplayEvents.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "battle_view/hud/GameplayUI.h"
#include "battle_view/spells/SpellView.h"
#include "battle_view/spells/SpellsPanel.h"
#include "battle_view/tooltips/GameplayTooltipPopup.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"

namespace Kestrun::Tutorial {

using namespace BattleParts;
using namespace Gameplay;

namespace {

// Leaves the panel locked and the other dice blocked, so the calling step or a later one has to
// free them. A die that is already selected is not moved back to its slot.
void AskToDrag(GameplayDie& die, const Node& target) {
    Controls().LockBottomPanel();
    Controls().AllowOnlyOneDieInteraction(die);
    // After a slow frame the die is still short of its slot, and the hand would start from there for good.
    if (Battle().SelectedHeroDie() != &die)
        die.MoveToOriginPosInstant();
    Controls().ShowSlidingHand(die.GetNode(), target);
}

} // namespace

void UseDieStep::Start() {
    // The settings are saved before they are changed, because scripts reach this step with
    // different ones. If rerolls were off they are off again afterwards, and if an earlier
    // RerollStep left them on they come back on.
    rerollsWereEnabled = Battle().RerollsEnabled();
    sacrificingWasEnabled = Battle().SacrificingEnabled();
    Battle().SetRerollsEnabled(false);
    Battle().SetSacrificingEnabled(false);

    GameplayDie& die = GetDie(dieID);
    // ShowHint does nothing with an empty id, so the hint of the step before would otherwise stay
    // open.
    if (textID.empty())
        CloseTopmostWindow();
    else
        ShowHint(textID, hint);
    AskToDrag(die, targetGetter());
    subscriptions += GameplayEvents::OnDieUsed.Subscribe([this](const GameplayDie& used) {
        // CompleteOn would take any die's use, so the id is compared here and the use of another
        // die is ignored.
        if (used.DieID() == dieID)
            Complete();
    });
}

void UseDieStep::OnComplete() {
    Controls().HideHand();
    Battle().SetRerollsEnabled(rerollsWereEnabled);
    Battle().SetSacrificingEnabled(sacrificingWasEnabled);
}

void RerollStep::Start() {
    Battle().SetRerollsEnabled(true);
    ShowHint(textID);
    AskToDrag(GetDie(dieID), *Controls().rerollArea);
    // One side is enough, since a single die is rerolled. It has to be set before the player drops
    // the die, as the roll follows from that.
    HeroDice().FakeNextThrow({rolledSide});
    rerollStarted = GameplayEvents::OnRerollStarted.Subscribe([this](GameplayDie&) {
        // Dropped at the first reroll, so that a later one cannot close a window that is not this
        // step's hint. The step itself completes only when the die has landed.
        rerollStarted.Reset();
        CloseTopmostWindow();
        Controls().HideHand();
    });
    CompleteOn(GameplayEvents::OnRerollEnded);
}

void RerollStep::OnComplete() {
    rerollStarted.Reset();
    Controls().UnlockBottomPanel();
}

void SacrificeDieStep::Start() {
    Battle().SetSacrificingEnabled(true);
    Battle().SetRerollsEnabled(false);
    // At least one die must still be usable here. In a turn of three dice with two used, this is
    // the third.
    GameplayDie& die = *UsableDice().at(0);
    ShowHint(textID);
    // With the hero and the enemy out of reach, the die cannot be spent on them instead of being
    // sacrificed.
    Controls().MakeHeroUntargetable();
    Controls().MakeEnemyUntargetable();
    AskToDrag(die, *Controls().sacrificeArea);
    CompleteOn(HeroDice().OnSacrifice);
}

void SacrificeDieStep::OnComplete() {
    Battle().SetRerollsEnabled(true);
    Controls().MakeHeroTargetable();
    Controls().MakeEnemyTargetable();
    Controls().HideHand();
}

void EndTurnStep::Start() {
    ShowHint("tutorial_combat_05_b");
    Controls().BlockAllDiceInteraction();
    Controls().UnlockOnlyNextTurnBtn();
    Controls().ShowPointingHand(*Controls().nextPhaseBtn);
    CompleteOn(PlayerActionsPhase::OnPhaseEnd);
}

void EndTurnStep::OnComplete() {
    Controls().HideHand();
    CloseTopmostWindow();
}

// There is no OnComplete: the hint, the hand and the blocked dice stay for UseSpellStep, which
// replaces the first two and frees the dice at its end.
void OpenSpellBookStep::Start() {
    ShowHint("tutorial_combat_09_b");
    Controls().BlockAllDiceInteraction();
    Controls().UnlockOnlySpellsBtn();
    Controls().ShowPointingHand(Controls().spellsBtn->GetNode());
    CompleteOn(Controls().spellsPanel->OnPanelShown);
}

void UseSpellStep::Start() {
    ShowHint("tutorial_combat_10_b");
    Controls().LockBottomPanel();

    SpellManager& spells = *SpellManager::Instance();
    // The lesson cannot go on without a charge: 0 becomes 1, while 2 stays 2.
    if (Spell& shatter = *spells.GetSpell(SpellID::Shatter); shatter.Charges() == 0)
        spells.AddSpellCharges(shatter, 1);

    SpellsPanel& book = *Controls().spellsPanel;
    // The book must not close by itself while the player is being shown the drag, so OnComplete
    // hides it explicitly.
    book.autoHidingEnabled = false;
    book.HideAllSpellsExcept(SpellID::Shatter);
    // The book has only begun to rise, and Shatter has yet to move up to the first place: the hand starts above it.
    constexpr Vec2 AboveTheLoweredBook(0.f, 250.f);
    const Node& firstPlace = book.SpellViews().at(0)->spellImage->GetNode();
    Controls().ShowSlidingHand(firstPlace, EnemyView(), AboveTheLoweredBook);
    CompleteOn(GameplayEvents::OnSpellUsed);
}

void UseSpellStep::OnComplete() {
    Controls().spellsPanel->DoHide();
    Controls().HideHand();
    Controls().UnlockBottomPanel();
    Controls().UnlockAllDiceInteraction();
    CloseTopmostWindow();
}

void ShowWallDescriptionStep::Start() {
    Controls().LockBottomPanel();
    Controls().BlockAllDiceInteraction();
    Controls().ShowPointingHand(EnemyDieView());
    ShowHint("tutorial_combat_08_b", {.place = HintPlace::Bottom});
    subscriptions += GameplayUI::Instance()->tooltipPopup->OnDieSideTooltipShown.Subscribe([this](GameplayDie& die) {
        // The description of one of the hero's own dice does not count.
        if (die.DieOwner()->AsEnemy())
            Complete();
    });
}

void ShowWallDescriptionStep::OnComplete() {
    Controls().UnlockOnlyNextTurnBtn();
    CloseTopmostWindow();
    Controls().UnlockAllDiceInteraction();
    Controls().HideHand();
}

} // namespace Kestrun::Tutorial
