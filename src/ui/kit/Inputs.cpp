/*
 * Composes the kit's look for the engine's slider, toggle, text field and dropdown. Each builder
 * starts with a `TouchStrip`, hangs the visible parts below it, and adds the engine control to the
 * strip itself. It then hands the control the parts that it drives, such as a fill, a checkmark or
 * a caption. The dropdown gets two functions instead, from which its list and its options are
 * built.
 */
#include "ui/kit/Inputs.h"

#include "engine/widgets/graphics/RectMask.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Surfaces.h"

namespace Kestrun::Kit {

namespace {

constexpr float KnobSize = 76.f;
constexpr float SwitchWidth = 150.f;
constexpr float ListHeight = 500.f;

Node& TouchStrip(Node& parent, std::string name, const Place& place) {
    Node& node = Box(parent, std::move(name), place.value_or(Size(Fill, Theme::ControlHeight)));
    // The pictures made with `Icon` ignore touches, so this invisible image is what catches them,
    // over the whole strip rather than only on the knob or the box.
    node.Add<Image>(Color::Clear());
    return node;
}

Node& BuildOptionList(Node& dropdown) {
    // The band lies along the bottom of the dropdown, and moving it down by its own height puts
    // its top edge exactly on the dropdown's bottom edge.
    Node& list = Tooltip(dropdown, "List", Anchor::BottomBand(ListHeight).At(0, -ListHeight));
    return ScrollColumn(list, "Options", 0.f, Anchor::Stretch(8)).content;
}

Button& BuildOption(Node& list) {
    // Options are 90 high, the least that may be touched, so about five of them show in the list
    // before it has to scroll.
    Node& option = Box(list, "Option", Size(Fill, Theme::MinTouchSize));
    Label(option, "Label", Theme::Strong.Left(), Anchor::Stretch().Inset(Theme::SmallGap, 0));
    return Tappable(option);
}

} // namespace

Engine::Slider& Slider(Node& parent, std::string name, const Place& place) {
    Node& node = TouchStrip(parent, std::move(name), place);
    // Half a knob is left free at both ends. With the groove's own inset of 5, a knob centred on
    // the groove's end is 38 + 5 - 38 = 5 inside the strip.
    Node& track = Icon(node, "Track", Sprite("ui/track"), Anchor::MiddleBand(40).Inset(KnobSize / 2, 0)).GetNode();
    // Fill and handle share this parent, so that both are measured along the same length.
    Node& groove = track.AddChild("Groove", Anchor::Stretch(5));
    Node& fill = Icon(groove, "Fill", SpriteOf(Toned::BarFill, Theme::Tone::Gold), Anchor::Stretch()).GetNode();
    Node& handle =
        Icon(groove, "Handle", SpriteOf(Toned::Ball, Theme::Tone::Purple), Size(KnobSize, KnobSize)).GetNode();

    auto& slider = node.Add<Engine::Slider>();
    slider.fill = fill;
    slider.handle = handle;
    return slider;
}

Engine::Toggle& Toggle(Node& parent, std::string name, std::string_view textId, const Place& place) {
    Node& node = TouchStrip(parent, std::move(name), place);
    // The right inset of 150 + 24 = 174 keeps a long text clear of the switch.
    Label(node, "Label", textId, Theme::Strong.Left(), Anchor::Stretch().Inset(0, 0, SwitchWidth + Theme::Gap, 0));
    Node& off = Icon(node, "Off", Sprite("ui/switch_off"), Anchor::Right(SwitchWidth, KnobSize)).GetNode();
    // A child of the "off" picture that covers it completely. The toggle only has to show or hide
    // this one node, and "off" stays active underneath.
    Node& on = Icon(off, "On", Sprite("ui/switch_on"), Anchor::Stretch()).GetNode();
    on.SetActive(false);

    auto& toggle = node.Add<Engine::Toggle>();
    toggle.checkmark = on;
    return toggle;
}

Engine::Toggle& Checkbox(Node& parent, std::string name, std::string_view textId, const Place& place) {
    Node& node = TouchStrip(parent, std::move(name), place);
    Label(node, "Label", textId, Theme::Body.Left(), Anchor::Stretch().Inset(KnobSize + Theme::Gap, 0, 0, 0));
    Node& box = Well(node, "Box", Anchor::Left(KnobSize, KnobSize));
    Node& tick = Icon(box, "Tick", Sprite("icons/tick"), Anchor::Stretch(4)).GetNode();
    tick.SetActive(false);

    auto& toggle = node.Add<Engine::Toggle>();
    toggle.checkmark = tick;
    return toggle;
}

Engine::TextField& TextField(Node& parent, std::string name, std::string_view placeholderId, const Place& place) {
    Node& node = TouchStrip(parent, std::move(name), place);
    Node& line = Well(node, "Well").AddChild("Line", Anchor::Stretch().Inset(Theme::Gap, 0));
    line.Add<RectMask>();
    // The mask cuts at the line's edge, and the outline of this lettering is 38 * 0.09 = 3.42
    // wide. An inset of 4 keeps the outline of the outermost letters from being cut.
    const Anchor clearOfMask = Anchor::Stretch(4);
    Text& hint = Label(line, "Placeholder", placeholderId, Theme::Strong.Left().Tinted(Theme::Faint), clearOfMask);
    Text& value = Label(line, "Value", Theme::Strong.Left(), clearOfMask);

    auto& field = node.Add<Engine::TextField>();
    field.label = value;
    field.placeholder = hint.GetNode();
    return field;
}

Engine::Dropdown& Dropdown(Node& parent, std::string name, const Place& place) {
    Node& node = TouchStrip(parent, std::move(name), place);
    Node& well = Well(node, "Well");
    Icon(well, "Arrow", Sprite("icons/down"), Anchor::Right(48, 48).At(-Theme::Gap, 0));
    // The arrow takes 48 and stands 24 from the right edge, 72 in all, so an inset of 84 leaves a
    // gap of 12 before it.
    Text& caption = Label(well, "Caption", Theme::Strong.Left(), Anchor::Stretch().Inset(Theme::Gap, 0, 84, 0));

    auto& dropdown = node.Add<Engine::Dropdown>();
    dropdown.caption = caption;
    // Both are passed as functions and not called here, so no list exists yet when the builder
    // returns.
    dropdown.listTemplate = BuildOptionList;
    dropdown.itemTemplate = BuildOption;
    return dropdown;
}

} // namespace Kestrun::Kit
