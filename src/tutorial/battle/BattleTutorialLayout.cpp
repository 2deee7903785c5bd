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

/// A finger that stays pressed, as in a drag. It comes from above, so that the label under an area's icon stays
/// readable when it gets there.
Node& BuildSlidingHand(Node& layer) {
    constexpr Vec2 Fingertip(0.42f, 0.95f);
    Node& hand = layer.AddChild("SlidingHand", Anchor::Centre(0, 0));
    Kit::Glow(hand, "Touch", Theme::Gold, Anchor::Centre(150, 150));
    Anchor place = Anchor::Centre(170, 170);
    place.pivot = Fingertip;
    Kit::Icon(hand, "Glove", Sprite("tutorial/hand"), place).GetNode().SetRotation(165.f);
    return hand;
}

/// All that it points at is near the bottom of the screen, so it comes from above, and stops short of the numbers.
Node& BuildPointingHand(Node& layer) {
    Node& hand = layer.AddChild("PointingHand", Anchor::Centre(0, 0));
    BuildTutorialHand(hand, "TutorialHand", {0.f, 36.f}, 180.f).SetActive(true);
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
    controller.incomingDamage = heroUI.heroView->incomingDamageIcon;
    controller.rerollArea = heroUI.rerollArea;
    controller.sacrificeArea = heroUI.heroView->sacrificeArea;
    controller.nextPhaseBtn = heroUI.bttnFinishPlayerTurn->GetNode();
    controller.manaPanel = heroUI.manaLabel;
    return controller;
}

} // namespace Kestrun::Tutorial
