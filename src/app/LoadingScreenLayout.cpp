#include "app/Game.h"
#include "app/LoadingScreenUI.h"
#include "engine/widgets/graphics/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

LoadingScreenUI& BuildLoadingScreen(Node& parent) {
    // Under the age gate of the start-up; over the windows of the menu while it outlasts its own scene.
    constexpr int AboveTheBattle = 90;
    constexpr int AboveTheWindows = WindowManager::SortingOrder + 10;
    auto& root = parent.AddChild("Loading");
    auto& layer = root.Add<Canvas>(AboveTheBattle);
    auto& screen = root.Add<LoadingScreenUI>();
    screen.layer = layer;
    screen.outlastingSortingOrder = AboveTheWindows;

    // At start-up it stays over the menu for a moment, and no touch may reach the menu through it.
    Kit::Backdrop(root).SetHitTarget(true);
    Kit::Icon(root, "Emblem", Sprite("app/title"), Anchor::Centre(1080, 1080).At(0, -40));
    screen.title = Kit::Label(root, "Title", Theme::Display.Sized(190), Anchor::TopBand(260).At(0, -170));
    screen.title->SetText(App::GameName);

    const auto bar = Kit::Bar(root, "Progress", Theme::Tone::Gold, Anchor::Bottom(820, 64).At(0, 190));
    screen.progressBarFill = bar.fill;
    screen.progressText = bar.label;
    return screen;
}

} // namespace Kestrun
