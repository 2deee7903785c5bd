/*
 * Holds the state of the spell drag in progress, a view and a command that are set together and
 * cleared together. The icon begins the drag, hover events of the hero and the enemies then show
 * what the spell would do to them, and a drop hands the spell and its target to the battle. The
 * drop must come before the end of the drag, since without a command it casts nothing.
 */
#include "battle_view/spells/SpellDragController.h"

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/spells/SpellView.h"
#include "battle_view/spells/SpellViewDraggable.h"
#include "data/spells/Spell.h"

namespace Kestrun::Gameplay {
namespace {

Target TargetOn(const Node& node) {
    if (const auto* card = node.Get<EntityView>(); card && card->AssignedEntity())
        return *card->AssignedEntity();
    if (auto* die = node.Get<GameplayDie>())
        return *die;
    // A node with neither a combatant nor a die gives an empty target, which TryToUseSpell passes
    // on as it is.
    return {};
}

void HideSpellUseResult() {
    GameplayController::Instance()->HideDieUseResult();
}

} // namespace

void SpellDragController::OnStart() {
    const GameplayController& battle = *GameplayController::Instance();
    HeroEntity& hero = battle.Hero();
    // These subscriptions outlast single drags, so the handler itself checks that a drag is on.
    lifetimeSubscriptions += hero.OnMouseEnterEvent.Subscribe([this, &hero] { PreviewSpellUseResult(hero); });
    lifetimeSubscriptions += hero.OnMouseExitEvent.Subscribe(HideSpellUseResult);

    GameplayEnemiesController& enemies = *battle.enemyController;
    lifetimeSubscriptions +=
        enemies.OnMouseEnterEvent.Subscribe([this](EnemyEntity& enemy) { PreviewSpellUseResult(enemy); });
    lifetimeSubscriptions += enemies.OnMouseExitEvent.Subscribe([](EnemyEntity&) { HideSpellUseResult(); });
}

void SpellDragController::BeginSpellDrag(const SpellViewDraggable& icon) {
    draggedSpellView = icon.spellView;
    spellCommand = std::make_unique<UseSpellCommand>(draggedSpellView->Spell().SpellID());

    GameplayController& battle = *GameplayController::Instance();
    auto targets = battle.GetAllTargets();
    // Only the targets that this spell's command accepts stay in the list and light up.
    std::erase_if(targets, [this](const Target& target) { return !spellCommand->IsTargetValid(target); });
    battle.Highlight(targets);
}

void SpellDragController::PreviewSpellUseResult(GameplayEntity& entity) {
    if (!IsDragging())
        return;
    // The target goes in first, because the check and the result below take no argument and work
    // on the one stored in the command.
    spellCommand->SetCommandTarget(entity);
    if (spellCommand->IsTargetValid())
        GameplayController::Instance()->ShowActionResult(spellCommand->GetCommandResult());
}

void SpellDragController::TryToUseSpell(const Node& targetNode) {
    if (IsDragging())
        GameplayController::Instance()->TryCastSpell(draggedSpellView->Spell().SpellID(), TargetOn(targetNode));
}

void SpellDragController::EndSpellDrag() {
    GameplayController::Instance()->ResetHighlights();
    draggedSpellView = nullptr;
    spellCommand.reset();
}

} // namespace Kestrun::Gameplay
