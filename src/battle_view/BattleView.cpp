/*
 * Forwards calls from the rules to the hero's, the enemies' and the general interface, to the die
 * views and to the window controller. It keeps no state: the receiver is looked up anew on each
 * call, through a static instance or from the entity or die passed in. A card or die view that
 * can't be found makes a call do nothing, but the instances are dereferenced untested and so must
 * exist before the first call.
 */
#include "battle_view/BattleView.h"

#include "battle/enemies/EnemyEntity.h"
#include "battle/previews/ActionResult.h"
#include "battle/targets/Target.h"
#include "battle_view/cards/GameplayEnemyView.h"
#include "battle_view/cards/GameplayHeroView.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/hud/GameplayEnemiesUI.h"
#include "battle_view/hud/GameplayHeroUI.h"
#include "battle_view/hud/GameplayUI.h"
#include "content/assets/AssetsHeroes.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::Gameplay {

namespace {

GameplayEnemiesUI& Enemies() {
    return *GameplayEnemiesUI::Instance();
}

GameplayHeroView& HeroCard() {
    return *GameplayHeroUI::Instance()->heroView;
}

// Null when the target holds no entity, and also when the entity has no card.
EntityView* CardAimedAt(const Target& target) {
    return target.Entity() ? BattleView::CardOf(*target.Entity()) : nullptr;
}

} // namespace

// The hero has one fixed card, so this gives null only for an enemy whose card isn't found.
EntityView* BattleView::CardOf(const GameplayEntity& entity) {
    if (entity.IsHero())
        return &HeroCard();
    return Enemies().ViewOf(entity);
}

void BattleView::HeroPrepared(HeroEntity& hero) {
    GameplayHeroUI::Instance()->PrepareHeroView(hero);
}

void BattleView::HeroDiceCreated(const GameplayDice& dice) {
    GameplayHeroUI::Instance()->CreateDieSlotViews(dice);
}

void BattleView::Reveal() {
    GameplayUI::Instance()->HideBlackScreen();
}

void BattleView::EncounterStarted() {
    GameplayUI::Instance()->RefreshEncountersLabel();
}

void BattleView::Banner(BannerKind kind) {
    GameplayUI& ui = *GameplayUI::Instance();
    switch (kind) {
    case BannerKind::Encounter: ui.ShowEncounterInfoPopup(); break;
    case BannerKind::PlayerTurn: ui.ShowPlayerTurnInfoPopup(); break;
    case BannerKind::EnemyTurn: ui.ShowEnemyTurnInfoPopup(); break;
    }
}

void BattleView::SpellsDisabled() {
    GameplayHeroUI::Instance()->DisableSpells();
}

void BattleView::StaminaDisabled() {
    GameplayHeroUI::Instance()->DisableStamina();
}

void BattleView::EnemiesCleared() {
    Enemies().ClearViews();
}

void BattleView::EnemySpawned(EnemyEntity& enemy, int index) {
    Enemies().CreateEnemyView(enemy, index);
}

void BattleView::EnemyDiceRemoving(EnemyEntity& enemy) {
    Enemies().DestroyEnemyDieSlotViews(enemy);
}

// Only `Killed` passes true; any other kind of removal passes false.
void BattleView::EnemyRemoved(EnemyEntity& enemy, EnemyRemoval removal) {
    Enemies().DestroyEnemyView(enemy, removal == EnemyRemoval::Killed);
}

void BattleView::EnemyTransformed(EnemyEntity& old, EnemyEntity& successor) {
    Enemies().TransformEnemyView(old, successor);
}

// This swaps whichever face is up, so it counts on the card showing its front when the revival
// starts.
void BattleView::ReviveStarted(EnemyEntity& enemy) {
    if (auto* card = Enemies().ViewOf(enemy))
        card->DoTurnSwapFrontBack();
}

void BattleView::ReviveCounter(EnemyEntity& enemy, int roundsLeft) {
    if (auto* card = Enemies().ViewOf(enemy))
        card->UpdateReveiveTimer(roundsLeft);
}

// The back is put up before the turn, so the card ends on its front whichever face was showing.
void BattleView::EnemyRevived(EnemyEntity& enemy) {
    if (auto* card = Enemies().ViewOf(enemy))
        card->DoTurnFromBack();
}

void BattleView::EnemyActing(EnemyEntity& enemy, bool on) {
    auto* card = Enemies().ViewOf(enemy);
    if (!card)
        return;
    if (on)
        card->SetAsSelected();
    else
        card->SetAsDefault();
}

void BattleView::StanceChanged(VizagoStanceType stance) {
    GameplayHeroView& card = HeroCard();
    // The portrait changes at the half turn, while the card is edge-on, so the swap isn't seen.
    // The stance is copied into the callback, which runs after this method has returned.
    card.DoTurnOver(
        [&card, stance] { card.SetAvatar(AssetsHeroes::Instance().GetVizagoStancePortraitSprite(stance)); });
}

void BattleView::DieChanged(GameplayDie& die) {
    if (auto* view = GameplayDieView::Of(die))
        view->Refresh();
}

void BattleView::DieDragging(GameplayDie& die, bool on) {
    if (auto* view = GameplayDieView::Of(die))
        view->SetDragging(on);
}

void BattleView::MoveDieToPointer(GameplayDie& die) {
    if (auto* view = GameplayDieView::Of(die))
        view->MoveToPointer();
}

void BattleView::SetHighlighted(const Target& target, bool on) {
    // A card comes first, and the die is tried only when there is none. A target with neither is
    // ignored.
    if (auto* card = CardAimedAt(target))
        card->SetHighlighted(on);
    else if (auto* die = target.Die() ? GameplayDieView::Of(*target.Die()) : nullptr)
        die->SetHighlighted(on);
}

void BattleView::SetDimmed(const Target& target, bool on) {
    if (auto* card = CardAimedAt(target))
        card->SetDimmed(on);
}

void BattleView::ShowPreview(const ActionResult& result) {
    for (const auto& [entity, change] : result.EntityChanges()) {
        // An entry with no entity, or with one whose card has gone, is skipped and the rest are
        // still shown.
        if (auto* card = entity ? CardOf(*entity) : nullptr)
            card->ShowChange(change);
    }
}

void BattleView::HidePreview() {
    // No record is kept of which cards were previewed, so all are cleared. A card without a
    // preview just draws its current figures again.
    HeroCard().HideChange();
    for (GameplayEnemyView* card : Enemies().EnemyViews())
        card->HideChange();
}

void BattleView::ShowDieTooltip(GameplayDie* die) {
    GameplayUI::Instance()->ShowDieDescription(die);
}

void BattleView::ShowDieInfo(GameplayDie& die, const GameplayDice& dice) {
    WindowController::Instance()->ShowDieWallsInfo(die, dice);
}

} // namespace Kestrun::Gameplay
