#pragma once

#include "debug/gui/ImmediateGui.h"
#include "engine/scene/Screen.h"

#include <string>

namespace Kestrun::Debugs {

/// One button over the whole screen, which removes its node when pressed. Put it on a node as large as the screen; no
/// scene of the game has it.
class DebugFullscreenButton final : public ImmediateGui {
public:
    std::string text = "Click me";
    GuiSkin skin;

private:
    GuiSkin Skin() const override { return skin; }

    void OnGui(Gui& gui) override {
        gui.Area({Vec2(0.f), Screen::Size()}, [&] {
            gui.Row({{.text = text, .onPress = [this] { GetNode().Destroy(); }, .height = Screen::Size().y}});
        });
    }
};

} // namespace Kestrun::Debugs
