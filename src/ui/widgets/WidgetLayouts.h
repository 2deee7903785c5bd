#pragma once

#include "ui/kit/Buttons.h"
#include "ui/widgets/Bar.h"
#include "ui/widgets/ObjectSelection.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TileLayoutGroup.h"
#include "ui/widgets/effects/PulsatingUIElement.h"
#include "ui/widgets/effects/SimpleShine.h"

#include <string>
#include <string_view>
#include <vector>

/// The kit's parts with the widgets' behaviour wired to them.
namespace Kestrun::Widgets {

/// The kit's bar, with a pale secondary fill for previews.
Bar& BuildBar(Node& parent, std::string name, Theme::Tone tone = Theme::Tone::Green, const Kit::Place& place = {});
BarThresholds& BuildBarThresholds(Bar& bar);

/// Joins a tab to its group and to the kit's parts, of which `selected` lights up and the picture and label rise.
void WireTab(Tab& tab, TabController& group, const Kit::TabParts& parts);

/// The kit's tab as the group's next one. T is `Tab` or a class derived from it.
template <class T = Tab>
T& BuildTab(Node& row, std::string name, TabController& group, std::string_view textId, Sprite icon = {},
            const Kit::Place& place = {}) {
    const auto parts = Kit::Tab(row, std::move(name), textId, std::move(icon), {}, place);
    T& tab = parts.node.Add<T>();
    WireTab(tab, group, parts);
    return tab;
}

/// "Previous", "Counter" and "Next" across a strip, by default as wide as the parent and as high as a button. Given
/// `onClose`, it also has a gold "Done", which takes the place of "Next" on the last or only element.
ObjectSelection& BuildPager(Node& parent, InteractableList& list, Kit::OnClick onClose = {},
                            const Kit::Place& place = {});

/// A red "!" that is hidden until `ActivateIn`, by default on the parent's top right corner.
PulsatingUIElement& BuildPulsingBadge(Node& parent, std::string name = "Badge", const Kit::Place& place = {});

/// A streak of light that sweeps across the parent, clipped to it. `width` is about the parent's.
SimpleShine& BuildShine(Node& parent, float width, bool single = false);

/// All of a full-screen parent that is clear of the screen's notch and bars.
Node& BuildSafeArea(Node& parent, std::string name = "SafeArea");

/// Rows of so many tiles, which grow downward with the children. By default it hangs from the parent's top edge, or
/// is as wide as its column: then call `Layout::RebuildNow` on the column before `RebuildLayout`.
TileLayoutGroup& BuildTileGrid(Node& parent, std::string name, int columns, Vec2 tileAspectRatio = Vec2(1.f),
                               float gap = Theme::Gap);
/// Makes a child of a tile grid one of its members.
TileLayoutElement& AsTile(Node& child, std::vector<Tiles> variants = {{1, 1}}, int priority = 0);

} // namespace Kestrun::Widgets
