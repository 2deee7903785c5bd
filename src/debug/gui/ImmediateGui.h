#pragma once

#include "debug/gui/GuiContext.h"
#include "engine/input/PointerHandlers.h"

#include <deque>
#include <optional>
#include <vector>

namespace Engine {
class CustomGraphic;
}

namespace Kestrun::Debugs {

/// A component that describes its controls anew in every frame, and takes the touches on its node. It has no GUI
/// context until its first pass.
class ImmediateGui : public Component, public IPressHandler, public IWheelHandler {
public:
    /// Those of the last pass, in order.
    const std::vector<Gui::Placed>& Cells() const { return cells; }

protected:
    virtual void OnGui(Gui& gui) = 0;
    /// Asked once, before the first pass.
    virtual GuiSkin Skin() const = 0;
    /// While this is false it draws nothing and lets touches through.
    virtual bool IsShown() const { return true; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    GuiContext::Pointer NextPointer();
    void Paint(const Painter& painter) const;

    Ref<CustomGraphic> graphic;
    std::optional<GuiContext> context;
    /// Each gets a pass to itself, or a tap within one frame would be lost.
    std::deque<GuiContext::Pointer> waiting;
    bool fingerDown = false;
    std::vector<Gui::Placed> cells;
};

} // namespace Kestrun::Debugs
