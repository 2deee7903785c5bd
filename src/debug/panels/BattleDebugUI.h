#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/ActionEnums.h"
#include "debug/DebugElement.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Kestrun {

namespace Debugs {
struct EffectRecipe;
}

/// A developer's panel that changes the running battle. It issues no commands: all takes effect at once, outside the
/// order of turns.
class BattleDebugUI final : public DebugElement {
public:
    enum class TargetType { Hero, Enemy };

    Ref<Node> panel;
    Ref<Node> mainButtons;
    // Each template is handed its sub-panel, and makes a button with a text in it.
    Ref<Node> effectsPanel;
    Template<Button> addEffectBtnTemplate;
    Ref<Node> keywordsPanel;
    Template<Button> addKeywordBtnTemplate;
    Ref<Node> dieActionsPanel;
    Template<Button> overrideDieActionBtnTemplate;

    void ToggleMenu() const;
    void ShowHeroEffectsMenu() { ShowEffectsMenu(TargetType::Hero); }
    void ShowEnemyEffectsMenu() { ShowEffectsMenu(TargetType::Enemy); }
    void CloseEffects() const { effectsPanel->SetActive(false); }
    void ShowKeywordsMenu() const { ShowSubPanel(*keywordsPanel); }
    void CloseKeywordsMenu() const { keywordsPanel->SetActive(false); }
    void ShowDieActionsMenu() const { ShowSubPanel(*dieActionsPanel); }

    static void RefillMana();
    static void ForceWin();
    static void ForceLose();
    static void AddSpells();

    // These change the first action of every hero die's rolled side. Meant: the second stays, and no face is redrawn.
    static void MakeRestoreStaminaSides() { SetRolledActions(DieActionType::RegenStamina); }
    static void MakeDamageStaminaSides() { SetRolledActions(DieActionType::DrainStamina); }
    static void AddShackleAction() { SetRolledActions(DieActionType::DebuffShackle); }

private:
    void OnStart() override;
    void CreateButtons();
    void HideSubPanels() const;
    void ShowSubPanel(Node& subPanel) const;
    void ShowEffectsMenu(TargetType target);

    std::vector<Ref<GameplayEntity>> TargetEntities() const;
    void AddEffect(const Debugs::EffectRecipe& recipe) const;
    static void SetRolledActions(DieActionType type);

    TargetType currentTargetType = TargetType::Hero;
};

} // namespace Kestrun
