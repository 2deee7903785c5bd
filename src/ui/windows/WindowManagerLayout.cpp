/*
 * Builds the lasting layer on which windows stand, with its canvas and scaler, and hands its parts
 * to the manager. The fade and the blocker are children of the layer because the manager reorders
 * them among the windows.
 */
#include "ui/windows/WindowManagerLayout.h"

#include "engine/widgets/graphics/Image.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/screen/CanvasScalerHelper.h"

namespace Kestrun {

WindowManager& BuildWindowManager(Node& parent) {
    Node& root = parent.AddChild("WindowManager");
    auto& manager = root.Add<WindowManager>();

    Node& layer = root.AddChild("Windows");
    layer.Add<Canvas>(WindowManager::SortingOrder);
    layer.Add<CanvasScaler>();
    layer.Add<CanvasScalerHelper>().ratioMatchCurve = [](float) { return 0.f; };
    manager.layer = layer;

    manager.fade = layer.AddChild("Fade").Add<Image>(Theme::Shade.WithAlpha(0.f));
    manager.fade->SetHitTarget(false);
    manager.fade->SetActive(false);

    manager.raycastsBlocker = layer.AddChild("Blocker").Add<Image>(Color::Clear());
    // Touches pass through until a window asks for blocking.
    manager.raycastsBlocker->SetHitTarget(false);
    return manager;
}

} // namespace Kestrun
