/*
 * Fits the tutorials onto menu pages that already exist: it looks up their panels, adds a
 * component to each of the two map panels, and hands over the references these need. The pointing
 * hand, the blocker and the skip button are then built for the menu as a whole. Hands that appear
 * on demand are handed over as builder functions, the others are built at once.
 */
#include "tutorial/menu/scene/MenuTutorialLayout.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Canvas.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "screens/world/WorldScreen.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "screens/world/selection/WorldSelectionUI.h"
#include "tutorial/menu/scene/LevelSelectionTutorial.h"
#include "tutorial/menu/scene/MainMenuTutorialController.h"
#include "tutorial/menu/scene/SkipTutorialBtn.h"
#include "tutorial/menu/scene/WorldSelectionTutorial.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TutorialHand.h"

namespace Kestrun::Tutorial {
namespace {

// The two angles are half a turn apart, so these hands come from opposite corners.
constexpr float FromUpperLeft = -135.f;
constexpr float FromLowerRight = 45.f;

// Relies on the node names given where the panel is built; renaming a button there means changing
// the name here too.
Button& ButtonNamed(const Component& panel, std::string_view name) {
    return *Ref(panel.GetNode().Find(name))->Get<Button>();
}

/// Beside the label of a wide button, and from below, where there is nothing to read.
Node& BuildHandOn(const Button& button) {
    return BuildTutorialHand(button.GetNode(), "TutorialHand", {170, -10}, FromLowerRight);
}

// Handed over as a template rather than called here, so a hand is built on a level only when a
// lesson asks for it.
Node& BuildLevelHand(Node& level) {
    return BuildTutorialHand(level, "TutorialHand", {-10, 20}, FromUpperLeft);
}

/// A left glove: coming from the upper right onto a button just under the top bar, its cuff stays below the bar.
Node& BuildPointingHand(Node& layer) {
    // Two nodes with separate jobs: the controller places, turns and hides this outer one, and
    // shifts the inner hand when the finger has to reach into a target.
    Node& pointer = Kit::Overlay(layer, "PointingHand", Anchor::Centre(1, 1));
    pointer.SetActive(false);
    Node& hand = BuildTutorialHand(pointer, "TutorialHand", {}, FromUpperLeft);
    // The inner hand stays active for good, so that the outer node alone decides whether it shows.
    hand.SetActive(true);
    hand.Get<TutorialHand>()->glove->SetScale({-1.f, 1.f});
    return pointer;
}

void AddWorldSelectionTutorial(WorldSelectionUI& worlds) {
    auto& tutorial = worlds.GetNode().Add<WorldSelectionTutorial>();
    tutorial.worldSelectionUI = worlds;
    tutorial.playBtnTutorialHand = BuildHandOn(*worlds.selectBtn);
}

void AddLevelSelectionTutorial(LevelSelectionUI& map) {
    auto& tutorial = map.GetNode().Add<LevelSelectionTutorial>();
    tutorial.levelSelectionUI = map;
    tutorial.backButton = ButtonNamed(map, "Back");
    tutorial.battleButton = ButtonNamed(map, "Battle");
    tutorial.battleTutorialHand = BuildHandOn(*tutorial.battleButton);
    tutorial.levelTutorialHandPrefab = BuildLevelHand;
}

Node& BuildPageBlocker(Node& menu) {
    Image& blocker = Kit::Dimmer(menu, "TutorialBlocker");
    // Fully transparent, so the page looks the same while the blocker takes its touches.
    blocker.SetAlpha(0.f);
    blocker.SetActive(false);
    return blocker.GetNode();
}

void BuildSkipButton(Node& layer) {
    const Anchor place = Anchor::Right(240, Theme::ControlHeight).At(-Theme::Margin, 0);
    const auto parts = Kit::DangerButton(layer, "SkipTutorial", "tutorial_skip", SkipTutorialBtn::Skip, place);
    parts.node.Add<SkipTutorialBtn>();
}

} // namespace

void BuildMenuTutorial(Node& menu, const Node& pages) {
    // Inactive nodes are searched too, because a page need not be showing when the menu is built.
    const auto& world = *pages.GetInChildren<WorldScreen>(IncludeInactive::Yes);
    AddWorldSelectionTutorial(*world.worldSelection);
    AddLevelSelectionTutorial(*world.levelSelection);

    Node& layer = menu.AddChild("MenuTutorial");
    auto& controller = layer.Add<MainMenuTutorialController>();
    controller.summaryUI = world.summaryUI;
    controller.heroScreenUI = pages.GetInChildren<HeroScreenUI>(IncludeInactive::Yes);
    // Each of these panels is reached through the one before, so the order of the three
    // assignments matters.
    controller.heroInfoUI = controller.heroScreenUI->heroInfoUI;
    controller.heroUpgradesPanel = controller.heroInfoUI->heroUpgradesPanel;
    controller.lockMainScreenContent = BuildPageBlocker(menu);
    controller.tutorialCanvas = layer.Add<Canvas>(1);
    // The same builder makes the first hand and any replacement, so the two cannot differ.
    controller.pointingHandPrefab = BuildPointingHand;
    // The controller's `OnAwake` reads the finger's position from this hand, so it has to be set
    // before that runs.
    controller.pointingHand = BuildPointingHand(layer);
    controller.slidingHand = BuildTutorialHand(layer, "SlidingHand");
    BuildSkipButton(layer);
}

} // namespace Kestrun::Tutorial
