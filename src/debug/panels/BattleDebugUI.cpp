/*
 * Builds the menus of the battle panel and carries out their buttons. OnStart makes one button for
 * each effect recipe, keyword and action type, then hides the menus again. Opening a sub-panel
 * first closes the others. The effects panel serves both sides: opening it stores the target type,
 * which is read only when an effect button is pressed.
 */
#include "debug/panels/BattleDebugUI.h"

#include "battle/GameplayController.h"
#include "battle/dice/DieSide.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "data/spells/Spell.h"
#include "data/spells/SpellManager.h"
#include "debug/panels/EffectRecipes.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"

namespace Kestrun {
namespace {

GameplayController& Battle() {
    return *GameplayController::Instance();
}

// Null if the hero has no assigned dice, in which case the keyword and action buttons do nothing.
Ref<GameplayDie> FirstHeroDie() {
    const GameplayDice& dice = Battle().Hero().AssignedDice();
    return dice.empty() ? Ref<GameplayDie>() : dice.front();
}

void AddKeyword(DieActionKeyword keyword) {
    if (const Ref<GameplayDie> die = FirstHeroDie())
        die->AddTemporaryKeyword(keyword);
}

void OverwriteAction(DieActionType type) {
    if (const Ref<GameplayDie> die = FirstHeroDie())
        die->OverwriteSideAction(die->RolledSideID(), type);
}

/// By rising value, with a `None` at -1 last.
template <NamedEnum E>
auto InButtonOrder() {
    auto values = EnumValues<E>;
    // As unsigned, -1 becomes 4294967295, which puts it behind the other values.
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

void MakeButton(const Template<Button>& buttonTemplate, Node& subPanel, const std::string& label,
                std::function<void()> action) {
    Button& button = buttonTemplate.Instantiate(subPanel);
    button.GetNode().SetName(label);
    // The search includes inactive nodes, so a text that is switched off is found and labelled as
    // well.
    button.GetNode().GetInChildren<Text>(IncludeInactive::Yes)->SetText(label);
    button.OnClick().AddListener(std::move(action));
}

} // namespace

void BattleDebugUI::ToggleMenu() const {
    ToggleActive(*mainButtons);
    // Closing the menu also closes its sub-panels, so it opens next time with the main buttons
    // alone.
    if (!mainButtons->IsActiveSelf())
        HideSubPanels();
}

void BattleDebugUI::RefillMana() {
    Battle().Hero().RefillMana();
}

void BattleDebugUI::ForceWin() {
    Battle().DebugForceWin();
}

void BattleDebugUI::ForceLose() {
    Battle().DebugForceLose();
}

void BattleDebugUI::AddSpells() {
    for (const Ref<Spell>& spell : SpellManager::Instance()->SpellList())
        spell->AddCharges(1);
}

void BattleDebugUI::OnStart() {
    CreateButtons();
    // The layout is computed before the lines below switch the main buttons and sub-panels off.
    Layout::RebuildNow(*panel);
    mainButtons->SetActive(false);
    HideSubPanels();
    DebugElement::OnStart();
}

void BattleDebugUI::CreateButtons() {
    // The action keeps a copy of the recipe, since the list is a temporary that is gone after this
    // loop.
    for (const Debugs::EffectRecipe& recipe : Debugs::EffectRecipes())
        MakeButton(addEffectBtnTemplate, *effectsPanel, recipe.label, [this, recipe] { AddEffect(recipe); });
    for (const DieActionKeyword keyword : InButtonOrder<DieActionKeyword>())
        MakeButton(addKeywordBtnTemplate, *keywordsPanel, EnumName(keyword), [keyword] { AddKeyword(keyword); });
    for (const DieActionType type : InButtonOrder<DieActionType>())
        MakeButton(overrideDieActionBtnTemplate, *dieActionsPanel, EnumName(type), [type] { OverwriteAction(type); });
}

void BattleDebugUI::HideSubPanels() const {
    CloseEffects();
    CloseKeywordsMenu();
    dieActionsPanel->SetActive(false);
}

void BattleDebugUI::ShowSubPanel(Node& subPanel) const {
    HideSubPanels();
    subPanel.SetActive(true);
    // Needed after each switch, because the panel's content has just changed.
    Layout::RebuildNow(*panel);
}

void BattleDebugUI::ShowEffectsMenu(TargetType target) {
    currentTargetType = target;
    ShowSubPanel(*effectsPanel);
}

std::vector<Ref<GameplayEntity>> BattleDebugUI::TargetEntities() const {
    if (currentTargetType == TargetType::Hero)
        return {Battle().Hero()};
    const auto& enemies = Battle().enemyController->EnemyList();
    return {enemies.begin(), enemies.end()};
}

void BattleDebugUI::AddEffect(const Debugs::EffectRecipe& recipe) const {
    // A list of its own, so the loop is not disturbed if an effect changes the battle's list of
    // enemies.
    const std::vector<Ref<GameplayEntity>> targets = TargetEntities();
    for (const Ref<GameplayEntity>& target : targets) {
        // Each target gets a newly made effect, but each is made for the first target. Without
        // targets the loop never runs, so front() is not called on an empty list.
        if (auto effect = recipe.make(*targets.front()))
            target->AddEffect(std::move(effect));
    }
}

void BattleDebugUI::SetRolledActions(DieActionType type) {
    for (const Ref<GameplayDie>& die : Battle().heroDiceController->DiceList())
        die->RolledSide().SetActionType(DieActionNumber::First, type);
}

} // namespace Kestrun
