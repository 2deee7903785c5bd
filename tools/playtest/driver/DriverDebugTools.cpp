/*
 * Switches the debug tools on through the settings, and plays the debug window by the text of its
 * cells. The window has to be opened and laid out before it is tapped, because a tap looks up its
 * node and reads the rectangles of its cells.
 */
#include "app/GameScenes.h"
#include "debug/DebugLayouts.h"
#include "debug/window/DebugWindow.h"
#include "engine/scene/Scenes.h"
#include "playtest/driver/Driver.h"
#include "playtest/hands/Failure.h"

namespace Playtest {

using namespace Engine;

void Driver::SwitchOnDebugTools() {
    settings.debugTools = true;
    Restart();
    ReachMenu();
    for (const char* control : {"SettingsButton", "DebugSwitch", "SettingsWindow/Close"})
        TapWhenReady(control);
    UntilGone("SettingsWindow");
}

Node& Driver::OpenDebugWindow() const {
    Node& window = Instantiate(Kestrun::BuildDebugWindow, Scenes::TopLevel(), std::string(Kestrun::App::FirstScene));
    window.SetActive(true);
    // Until it is laid out and drawn, it has no cells to tap.
    Wait(0.1);
    return window;
}

void Driver::TapInDebugWindow(std::string_view text, std::string_view after) const {
    using Kestrun::Debugs::Gui;
    const Node& node = Until("DebugWindow/Categories");
    const auto& cells = node.Get<Kestrun::Debugs::DebugWindow>()->Cells();
    const Rect view = node.WorldRect();
    // A drag runs from one stride before the centre to one after it, so in a window 900 high it
    // covers 600 and stays inside.
    const Vec2 stride(0.f, view.Height() / 3.f);

    constexpr int MostDrags = 200;
    for (int drags = 0; drags < MostDrags; ++drags) {
        // Looked up anew after each drag, as the cells move. If `after` is not there, the second
        // search is empty too and the loop ends at once.
        const auto start = after.empty() ? cells.begin() : std::ranges::find(cells, after, &Gui::Placed::text);
        const auto cell = std::ranges::find(start, cells.end(), text, &Gui::Placed::text);
        if (cell == cells.end())
            break;
        const Vec2 middle = cell->rect.Centre();
        if (view.Contains(middle)) {
            Tap(middle);
            App().Step();
            return;
        }
        const Vec2 reach = middle.y < view.min.y ? stride : -stride;
        Drag(view.Centre() - reach, view.Centre() + reach);
    }
    throw Failure("The debug window shows no \"{}\" after \"{}\".", text, after);
}

} // namespace Playtest
