/*
 * Tells the monkey what it could touch now and where in the game it is. Touchables goes through
 * the drawn graphics from front to back, keeps those with an uncovered spot, and traces each to
 * the node that would handle the touch. CurrentPlace names the foremost window, battle or menu
 * screen.
 */
#include "playtest/monkey/Surroundings.h"

#include "battle/GameplayController.h"
#include "engine/render/Graphic.h"
#include "engine/render/Stage.h"
#include "engine/widgets/controls/Control.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Playtest {

using namespace Kestrun;

namespace {

/// As shares of a rectangle, in the order in which they are tried.
constexpr std::array<Vec2, 3> TouchSpots{{{0.5f, 0.5f}, {0.9f, 0.95f}, {0.1f, 0.05f}}};

// Climbs from a graphic to the nearest node that takes presses, clicks or drags, since a button's
// picture is often its child. Returns null if there is none.
const Node* HandlerOf(const Node* node) {
    while (node && !node->Get<IPressHandler>() && !node->Get<IClickHandler>() && !node->Get<IDragHandler>())
        node = node->Parent();
    return node;
}

bool IsLocked(const Node& node) {
    const auto* control = node.Get<Control>();
    return control && !control->IsUsable();
}

} // namespace

std::vector<Touchable> Touchables() {
    std::vector<Touchable> found;
    std::vector<const StagedGraphic*> inFront;
    for (const StagedGraphic& staged : Stage::Survey() | std::views::reverse) {
        // A graphic that takes no hits is neither touchable nor in the way of others.
        if (!staged.graphic->IsHitTarget() || !staged.appearance.takesHits)
            continue;
        const Rect rect = staged.VisibleRect();
        const auto pointAt = [&](Vec2 spot) { return rect.min + rect.Size() * spot; };
        const auto isFree = [&](Vec2 point) {
            return std::ranges::none_of(inFront, [&](const StagedGraphic* front) { return front->IsHitAt(point); });
        };
        // The projection turns each share into a point, so isFree sees points while the result
        // still refers to TouchSpots.
        const auto spot = std::ranges::find_if(TouchSpots, isFree, pointAt);
        if (spot == TouchSpots.end())
            continue;
        // Added before the handler is looked up, because a plain panel or a locked button also
        // covers what lies behind it.
        inFront.push_back(&staged);
        if (const Node* node = HandlerOf(&staged.graphic->GetNode()); node && !IsLocked(*node))
            found.push_back({WithoutDigits(node->Parent()->Name() + '/' + node->Name()), rect, pointAt(*spot),
                             node->Get<IDragHandler>() != nullptr});
    }
    return found;
}

std::string CurrentPlace() {
    // The order matters: a window can lie over a battle or a menu screen, and then it is what a
    // touch meets.
    if (WindowManager::HasInstance()) {
        if (const Window* window = WindowManager::Instance()->CurrentActiveWindow())
            return window->GetNode().Name();
    }
    if (GameplayController::Instance())
        return "Battle";
    if (const auto& menu = MenuController::Instance(); menu && menu->CurrentActiveScreen())
        return menu->CurrentActiveScreen()->GetNode().Name();
    return "Loading";
}

std::string WithoutDigits(std::string name) {
    // "List3/Card12" becomes "List/Card".
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return name;
}

} // namespace Playtest
