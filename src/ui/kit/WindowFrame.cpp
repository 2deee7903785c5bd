/*
 * Builds a window as a sprite-backed column holding the body, with the ribbon and close button on
 * a separate overlay, and returns references to the parts.
 */
#include "ui/kit/WindowFrame.h"

#include "ui/kit/Indicators.h"

namespace Kestrun::Kit {

WindowParts WindowFrame(Node& parent, std::string name, std::string_view titleId, OnClick onClose, const Place& place) {
    const Anchor anchor = place.value_or(Size(Theme::WindowWidth, Fit));
    // With the default place the height is `Fit`, so the body fits its content; a fixed or
    // stretched height makes it fill.
    const bool growsWithBody = anchor.min.y == anchor.max.y && anchor.sizeDelta.y == Fit;

    Node& node = Box(parent, std::move(name), anchor);
    node.Add<Image>(Sprite("ui/window"));
    AsColumn(node).padding = {.left = 48, .top = 96, .right = 48, .bottom = 56};
    Node& body = Box(node, "Body", Size(Fill, growsWithBody ? Fit : Fill));

    Node& trim = Overlay(node, "Trim");
    const auto ribbon =
        Ribbon(trim, "Title", titleId, Theme::Tone::Purple, Anchor::TopBand(130).Inset(96, 0).At(0, 52));
    return {node, ribbon.node, ribbon.label, CloseButton(trim, std::move(onClose)).button, body};
}

} // namespace Kestrun::Kit
