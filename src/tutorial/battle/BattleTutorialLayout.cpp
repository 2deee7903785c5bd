#include "tutorial/battle/BattleTutorialLayout.h"

#include "battle_view/BattleMetrics.h"
#include "battle_view/cards/GameplayHeroView.h"
#include "battle_view/hud/HudLayout.h"
#include "battle_view/spells/SpellsPanel.h"
#include "battle_view/status/Ball.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/PopupLayouts.h"
#include "ui/windows/popups/TutorialHintWindow.h"

namespace Kestrun::Tutorial {
namespace {

/// Above the dice, and below the windows: the way from a die to the enemy crosses the hint, whose words stay readable.
constexpr int HandsSortingOrder = WindowManager::SortingOrder - 1;

/// A finger that stays pressed, as in a drag. The hand lies off to the upper right of it, so that where it ends, on a
/// portrait or an area's icon, the name, the bars and the intent above and below stay readable.
Node& BuildSlidingHand(Node& layer) {
    constexpr Vec2 Fingertip(0.42f, 0.95f);
    Node& hand = layer.AddChild("SlidingHand", Anchor::Centre(0, 0));
    Kit::Glow(hand, "Touch", Theme::Gold, Anchor::Centre(120, 120));
    Anchor place = Anchor::Centre(130, 130);
    place.pivot = Fingertip;
    Kit::Icon(hand, "Glove", Sprite("tutorial/hand"), place).GetNode().SetRotation(125.f);
    return hand;
}

/// All that it points at is near the bottom of the screen, so it comes from above. The finger rests near the top edge
/// of a button or a ball, above its label or number.
Node& BuildPointingHand(Node& layer) {
    Node& hand = layer.AddChild("PointingHand", Anchor::Centre(0, 0));
    BuildTutorialHand(hand, "TutorialHand", {0.f, 48.f}, 180.f).SetActive(true);
    return hand;
}

/// The table is empty whenever a hint shows, and the one place where it hides nothing.
TutorialHintWindow& BuildHintOnTable(Node& parent) {
    constexpr float Margin = 48.f;
    TutorialHintWindow& hint = BuildTutorialHintWindow(parent);
    hint.placeOnTop.position.y = -(BattleMetrics::EnemiesHeight + Margin);
    hint.placeAtBottom.position.y = BattleMetrics::HeroHeight + 2 * Margin;
    return hint;
}

} // namespace

BattleTutorialController& BuildBattleTutorial(Node& screen, const Gameplay::GameplayUI& ui,
                                              const Gameplay::GameplayHeroUI& heroUI, WindowController& windows) {
    windows.tutorialHintWindow = BuildHintOnTable;

    Node& layer = screen.AddChild("BattleTutorial");
    layer.Add<Canvas>(HandsSortingOrder);
    auto& controller = layer.Add<BattleTutorialController>();
    controller.tutorialCanvas = layer.Add<CanvasGroup>();
    controller.slidingHand = BuildSlidingHand(layer);
    controller.pointingHand = BuildPointingHand(layer);

    controller.bottomPanelLock = heroUI.bottomPanelLock;
    controller.spellLock = heroUI.spellLock;
    controller.nextTurnLock = heroUI.nextTurnLock;
    controller.settingsBtnLock = ui.settingsBtnLock;
    controller.nextTurnBtn = heroUI.bttnFinishPlayerTurn;
    controller.spellsBtn = heroUI.bttnShowSpells;
    controller.settingsBtn = ui.bttnExit;
    controller.spellsPanel = heroUI.spellsPanel;

    controller.staminaBall = heroUI.heroView->staminaBall->GetNode();
    // The number is what the lesson speaks of, and pointed at from above, the hand stays clear of the Reroll area.
    controller.incomingDamage = heroUI.heroView->incomingDamageText->GetNode();
    controller.rerollArea = heroUI.rerollArea;
    controller.sacrificeArea = heroUI.heroView->sacrificeArea;
    controller.nextPhaseBtn = heroUI.bttnFinishPlayerTurn->GetNode();
    controller.manaPanel = heroUI.manaLabel;
    return controller;
}

} // namespace Kestrun::Tutorial
