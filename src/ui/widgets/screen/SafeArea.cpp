/*
 * Turns the screen's insets into anchor changes, once, at creation: one component pulls in the
 * edges of a full-screen node, the other shifts and enlarges a top panel.
 */
#include "ui/widgets/screen/SafeArea.h"

#include "engine/scene/Screen.h"

#include <algorithm>

namespace Kestrun {

void SafeArea::OnCreate() {
    const Rect safe = Screen::SafeArea();
    const float strength = Clamp01(adjustStrength);
    Anchor anchor = GetNode().GetAnchor();
    // With a screen 2000 high, a safe top at 1900 and a strength of 0.7, an anchor of 1 becomes
    // 0.965.
    if (adjustTop)
        anchor.max.y = Lerp(anchor.max.y, safe.max.y / Screen::Size().y, strength);
    if (adjustBot)
        anchor.min.y = Lerp(anchor.min.y, safe.min.y / Screen::Size().y, strength);
    GetNode().SetAnchor(anchor);
}

void SafeArea_TopPanel::OnCreate() {
    const float inset = (Screen::Size().y - Screen::SafeArea().max.y) * adjustStrength;
    Anchor anchor = GetNode().GetAnchor();
    // Whatever part of the panel lies above the screen's edge is used up first.
    const float overhang = anchor.position.y;
    // With an inset of 70, an overhang of 30 is used up and the panel grows by 40. An overhang of
    // 100 shrinks to 30 and the size stays.
    anchor.position.y = std::max(0.f, overhang - inset);
    anchor.sizeDelta.y += std::max(0.f, inset - overhang);
    GetNode().SetAnchor(anchor);
}

} // namespace Kestrun
