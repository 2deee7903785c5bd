/*
 * Turns areas, columns and rows of cells into Dear ImGui windows and buttons, inside a frame that
 * the caller has begun. `rowWidth` carries the width to fill: an area sets it, and a column or
 * scroll view swaps in its own for its content and then puts the old one back. Each cell ends in
 * `Place`, which records its rectangle and only notes the action of a pressed button.
 */
#include "debug/gui/Gui.h"

#include "debug/gui/ImGuiTypes.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

#include <utility>

namespace Kestrun::Debugs {
namespace {

/// Whether the finger that is down, or was just lifted, has gone too far for a tap.
bool HasDragged() {
    // The library keeps the square of the greatest distance since the press, so the threshold is
    // squared too. A finger that returns to its starting point still counts as dragged.
    return ImGui::GetIO().MouseDragMaxDistanceSqr[ImGuiMouseButton_Left] > Input::DragThreshold * Input::DragThreshold;
}

/// The library scrolls by its bar and the wheel only.
void FollowFinger(float contentWidth) {
    const ImGuiIO& io = ImGui::GetIO();
    const Vec2 corner = FromImGui(ImGui::GetWindowPos());
    const Rect content{corner, corner + Vec2(contentWidth, ImGui::GetWindowHeight())};
    const Vec2 pressedAt = FromImGui(io.MouseClickedPos[ImGuiMouseButton_Left]);
    // What counts is where the press began: one that started on the bar, right of the content, is
    // left to the bar. The offset falls as the finger moves down, so the content moves with it.
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left) && HasDragged() && content.Contains(pressedAt))
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
}

} // namespace

Vec2 Gui::Flip(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

void Gui::Area(const Rect& worldRect, const Action& content) {
    // The world's top edge becomes the smallest y: on a screen 1000 high, a top at 900 comes out
    // at 100.
    ImGui::SetNextWindowPos(ToImGui(Flip({worldRect.min.x, worldRect.max.y})));
    ImGui::SetNextWindowSize(ToImGui(worldRect.Size()));
    ImGui::Begin("Area", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    rowWidth = worldRect.Width();
    content();
    ImGui::End();
}

void Gui::SideColumn(float width, const Action& content) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(skin.box));
    ImGui::BeginChild("SideColumn", {width, 0.f});
    // The child has taken its background by now, so popping here keeps the colour from children
    // nested in the content.
    ImGui::PopStyleColor();
    const float outerWidth = std::exchange(rowWidth, width);
    content();
    rowWidth = outerWidth;
    ImGui::EndChild();
    ImGui::SameLine(0.f, skin.scrollbarWidth / 2.f);
}

void Gui::ScrollView(std::optional<float>& scroll, float contentWidth, const Action& content) {
    ImGui::BeginChild("ScrollView");
    if (scroll)
        FollowFinger(contentWidth);
    else
        ImGui::SetScrollY(0.f);
    // Storing a value also ends a reset, since only an empty `scroll` sends the view to the top.
    scroll = ImGui::GetScrollY();

    const float outerWidth = std::exchange(rowWidth, contentWidth);
    content();
    rowWidth = outerWidth;
    ImGui::EndChild();
}

void Gui::Row(const std::vector<Cell>& cells) {
    // One gap is added up front because n cells have n - 1 gaps. With a width of 320, gaps of 4
    // and cells of 100, 0 and 0, 324 - 104 - 4 - 4 leaves 212, so 106 for each sharer.
    float shared = rowWidth + skin.gap;
    for (const Cell& cell : cells)
        shared -= cell.width + skin.gap;
    const auto sharers = std::ranges::count(cells, 0.f, &Cell::width);

    for (const Cell& cell : cells) {
        if (&cell != &cells.front())
            ImGui::SameLine();
        // The division is reached only for a cell of width 0, which was itself counted, so
        // `sharers` is at least 1 there.
        Place(cell, {cell.width > 0.f ? cell.width : shared / static_cast<float>(sharers),
                     cell.height > 0.f ? cell.height : skin.rowHeight});
    }
}

void Gui::Space(float height) {
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + height);
}

void Gui::Place(const Cell& cell, Vec2 size) {
    const Color resting = (cell.onPress ? skin.button : skin.box) * cell.tint;
    const bool canBePressed = cell.onPress && !HasDragged();
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(skin.text * cell.tint));
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(resting));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(resting));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImGui(canBePressed ? skin.pressed : resting));
    // Texts repeat, and the library tells buttons apart by them.
    ImGui::PushID(static_cast<int>(outcome.cells.size()));
    // The call also draws the button, so it has to come first in the condition; otherwise boxes,
    // and every button during a drag, would vanish.
    if (ImGui::Button(cell.text.c_str(), ToImGui(size)) && canBePressed)
        outcome.pressed = cell.onPress;
    ImGui::PopID();
    ImGui::PopStyleColor(4);

    const Vec2 topLeft = Flip(FromImGui(ImGui::GetItemRectMin()));
    outcome.cells.push_back({cell.text, cell.tint, {topLeft - Vec2(0.f, size.y), topLeft + Vec2(size.x, 0.f)}});
}

} // namespace Kestrun::Debugs
