/*
 * Assembles the kit's buttons and tabs from a node, a Button with its click sound, and feedback
 * for presses. Text and icon buttons share AddButton and AddPlate, which give them a coloured
 * plate and a Content child to write on; the named variants choose a style, a picture or a place.
 * Tappable pairs AddButton with DipFeedback instead, for nodes that have their own look, and Tab
 * is built on it. The returned parts are references, so they hold just as long as the nodes do.
 */
#include "ui/kit/Buttons.h"

#include "core/audio/DefaultButtonSound.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Labels.h"
#include "ui/kit/PressFeedback.h"
#include "ui/kit/Surfaces.h"

#include <array>

namespace Kestrun::Kit {

namespace {

constexpr float InlineIconSize = 68.f;

PlateFeedback::Plates PlatesOf(ButtonStyle style) {
    // The enum's value is the index, so the order must match ButtonStyle: Quiet is 4 and gives
    // "ui/button_night" and "ui/button_night_pressed". For a style without a hue, at() throws.
    constexpr std::array Hues{"gold", "indigo", "red", "green", "night"};
    const std::string name = std::string("ui/button_") + Hues.at(static_cast<std::size_t>(style));
    return {Sprite(name), Sprite(name + "_pressed")};
}

Button& AddButton(Node& node, OnClick onClick) {
    auto& button = node.Add<Button>();
    node.Add<DefaultButtonSound>(button);
    // An empty std::function is not added, as calling it on a click would throw.
    if (onClick)
        button.OnClick().AddListener(std::move(onClick));
    return button;
}

/// Makes the node a raised button, and returns the node for what is written on it.
Node& AddPlate(Node& node, Button& button, ButtonStyle style) {
    const auto plates = PlatesOf(style);
    auto& plate = node.Add<Image>(plates.raised);
    Node& content = node.AddChild("Content", Anchor::Stretch().Inset(16, 6, 16, 20));
    // The feedback gets the content's CanvasGroup besides the plate, so it can treat all that is
    // written on the button as one.
    node.Add<PlateFeedback>(button, plate, content.Add<CanvasGroup>(), plates);
    return content;
}

} // namespace

ButtonParts ButtonParts::WithIcon(Sprite icon) const {
    // The label is already there when the picture is added, and a row places its children in
    // order, so the picture has to be moved to the front.
    Icon(content, "Icon", std::move(icon), Size(InlineIconSize, InlineIconSize)).GetNode().SetAsFirstSibling();
    return *this;
}

ButtonParts TextButton(Node& parent, std::string name, ButtonStyle style, std::string_view textId, OnClick onClick,
                       const Place& place) {
    Node& node = Box(parent, std::move(name), place.value_or(Size(Theme::ButtonWidth, Theme::ButtonHeight)));
    Button& button = AddButton(node, std::move(onClick));
    Node& content = AddPlate(node, button, style);
    // The content must be a row before the label comes, for Size(Fit, Fill) to mean as wide as the
    // text and as high as the row.
    AsRow(content, Theme::SmallGap);
    return {node, button, content, Label(content, "Label", textId, Theme::Action, Size(Fit, Fill))};
}

ButtonParts PrimaryButton(Node& parent, std::string name, std::string_view textId, OnClick onClick,
                          const Place& place) {
    return TextButton(parent, std::move(name), ButtonStyle::Primary, textId, std::move(onClick), place);
}

ButtonParts SecondaryButton(Node& parent, std::string name, std::string_view textId, OnClick onClick,
                            const Place& place) {
    return TextButton(parent, std::move(name), ButtonStyle::Secondary, textId, std::move(onClick), place);
}

ButtonParts DangerButton(Node& parent, std::string name, std::string_view textId, OnClick onClick, const Place& place) {
    return TextButton(parent, std::move(name), ButtonStyle::Danger, textId, std::move(onClick), place);
}

ButtonParts PriceButton(Node& parent, std::string name, OnClick onClick, const Place& place) {
    return TextButton(parent, std::move(name), ButtonStyle::Positive, {}, std::move(onClick), place);
}

IconButtonParts IconButton(Node& parent, std::string name, Sprite icon, OnClick onClick, const Place& place,
                           ButtonStyle style) {
    Node& node = Box(parent, std::move(name), place.value_or(Size(Theme::ControlHeight, Theme::ControlHeight)));
    Button& button = AddButton(node, std::move(onClick));
    // The content has no layout group here, so the icon's own anchor counts and stretches it over
    // the content with a margin of 2.
    return {node, button, Icon(AddPlate(node, button, style), "Icon", std::move(icon), Anchor::Stretch(2))};
}

IconButtonParts CloseButton(Node& parent, OnClick onClick, const Place& place) {
    // The offset goes 20 to the right and 24 up, so the button juts out over the parent's corner.
    const Anchor corner = Anchor::TopRight(Theme::ControlHeight, Theme::ControlHeight).At(20, 24);
    return IconButton(parent, "Close", Sprite("icons/close"), std::move(onClick), place.value_or(corner),
                      ButtonStyle::Danger);
}

IconButtonParts BackButton(Node& parent, OnClick onClick, const Place& place) {
    // The negative y moves the button down from the top edge, so it lies inside the parent.
    const Anchor corner = Anchor::TopLeft(120, Theme::ControlHeight).At(Theme::Margin, -Theme::Margin);
    return IconButton(parent, "Back", Sprite("icons/back"), std::move(onClick), place.value_or(corner),
                      ButtonStyle::Secondary);
}

Button& Tappable(Node& node, OnClick onClick) {
    // Clicks need a graphic as their hit target. A node that has one keeps its look; a bare one
    // gets an invisible image.
    auto* graphic = node.Get<Graphic>();
    (graphic ? *graphic : node.Add<Image>(Color::Clear())).SetHitTarget(true);
    Button& button = AddButton(node, std::move(onClick));
    node.Add<DipFeedback>(button);
    return button;
}

Button& Silent(Button& button) {
    // The sound is switched off, not removed, and a button without one comes back unchanged.
    if (auto* sound = button.GetNode().Get<DefaultButtonSound>())
        sound->SetEnabled(false);
    return button;
}

TabParts Tab(Node& parent, std::string name, std::string_view textId, Sprite icon, OnClick onClick,
             const Place& place) {
    Node& node =
        Icon(parent, std::move(name), Sprite("ui/tab"), place.value_or(Size(Fill, Theme::ControlHeight))).GetNode();
    Node& selected = Icon(node, "Selected", Sprite("ui/tab_selected"), Anchor::Stretch()).GetNode();
    selected.SetActive(false);

    Node& content = Row(node, Theme::SmallGap, Anchor::Stretch(Theme::SmallGap));
    // The sprite is copied and not moved, as it is tested again below.
    Image& picture = Icon(content, "Icon", icon, Size(InlineIconSize, InlineIconSize));
    Text& label = Label(content, "Label", textId, Theme::Strong, Size(Fit, Fill));
    picture.SetActive(static_cast<bool>(icon));
    // Without a picture the label stays active even if it has no text, so one of the two is there
    // in every case.
    label.SetActive(!icon || !textId.empty());
    // The node's own tab image becomes the hit target, so Tappable adds no clear one.
    return {node, Tappable(node, std::move(onClick)), selected, picture, label};
}

} // namespace Kestrun::Kit
