/*
 * Runs one GUI pass per update while shown, and paints its result through a graphic on the same
 * node. Pointer events are queued and handed over one per pass, so a press and release that arrive
 * between two updates are both noticed.
 */
#include "debug/gui/ImmediateGui.h"

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/widgets/graphics/CustomGraphic.h"

namespace Kestrun::Debugs {

void ImmediateGui::OnCreate() {
    graphic = GetNode().Add<CustomGraphic>([this](const Painter& painter) { Paint(painter); });
    graphic->SetHitTarget(true);
}

// A release may not arrive while disabled, so the finger must not stay marked as down.
void ImmediateGui::OnDisable() {
    waiting.clear();
    fingerDown = false;
}

void ImmediateGui::OnUpdate() {
    graphic->SetEnabled(IsShown());
    cells.clear();
    if (!IsShown())
        return;
    if (!context)
        context.emplace(Skin());

    Gui::Outcome outcome = context->RunPass(NextPointer(), [this](Gui& gui) { OnGui(gui); });
    cells = std::move(outcome.cells);
    // Comes last, because the action may destroy this node, as `DebugFullscreenButton` does.
    if (outcome.pressed)
        outcome.pressed();
}

void ImmediateGui::OnPointerDown(const PointerEvent& event) {
    fingerDown = true;
    waiting.push_back({.position = event.position, .down = true});
}

void ImmediateGui::OnPointerUp(const PointerEvent& event) {
    fingerDown = false;
    waiting.push_back({.position = event.position});
}

bool ImmediateGui::OnWheel(Vec2 notches) {
    // Nothing hovers on a touch screen, so the wheel turns whatever lies in the middle.
    if (!fingerDown)
        waiting.push_back({.position = GetNode().WorldRect().Centre(), .wheel = notches.y});
    return true;
}

GuiContext::Pointer ImmediateGui::NextPointer() {
    // With no event left, a finger that is still down is polled, so that drags are followed.
    if (waiting.empty())
        return fingerDown ? GuiContext::Pointer{Input::PointerPosition(), true} : GuiContext::Pointer{};
    const GuiContext::Pointer next = waiting.front();
    waiting.pop_front();
    return next;
}

void ImmediateGui::Paint(const Painter& painter) const {
    // The meshes are in world space, so the inverse cancels the node's own transform. There is no
    // context before the first shown update.
    if (context)
        context->Paint(painter.WithTransform(GetNode().LocalToWorld().Inverse()));
}

} // namespace Kestrun::Debugs
