/*
 * Builds a screen of controls in code and wires each of them to one shared status text. Small
 * helpers make a coloured box, a label, a column or a button, and the Add functions combine them
 * into whole controls. The listeners keep a reference to the status text, so it has to exist
 * before the controls and last as long as they can report.
 */
#include "playtest/hands/WidgetScreen.h"

#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RectMask.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "engine/widgets/layout/SizeToContent.h"

#include <fmt/format.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int TopLayer = 10'000;
constexpr int ItemCount = 20;
constexpr float Gap = 20.f;
constexpr float RowHeight = 110.f;
constexpr Color Backdrop = Color::Hex(0x1b2133);
constexpr Color Well = Color::Hex(0x0e1220);
constexpr Color Face = Color::Hex(0x3c4f86);
constexpr Color Accent = Color::Hex(0xe0a93b);

Node& Box(Node& parent, std::string name, const Color& color, const Anchor& anchor = Anchor::Centre(300, RowHeight)) {
    return parent.AddChild(std::move(name), anchor).Add<Image>(color).GetNode();
}

Text& Label(Node& parent, std::string text = {}, std::string name = "Label") {
    return parent.AddChild(std::move(name)).Add<Text>(std::move(text));
}

void Stack(LinearLayoutGroup& group, float gap) {
    group.spacing = gap;
    group.padding = Padding::All(gap);
}

VerticalLayoutGroup& Column(Node& node, float gap) {
    auto& column = node.Add<VerticalLayoutGroup>();
    Stack(column, gap);
    // The column sets the width of its children, which is why the status text and the scrolled
    // views can be made with width 0.
    column.childWidth = ChildSize::Fill;
    return column;
}

Button& PlainButton(Node& parent, const std::string& name) {
    auto& button = Box(parent, name, Face).Add<Button>();
    Label(button.GetNode(), name);
    button.OnStateChanged.AddListener([&button](ControlState state) {
        const Color& unpressed = state == ControlState::Disabled ? Well : Face;
        button.GetNode().Get<Image>()->SetColor(state == ControlState::Pressed ? Accent : unpressed);
    });
    return button;
}

Button& ReportingButton(Node& parent, const std::string& name, Text& status) {
    auto& button = PlainButton(parent, name);
    // The name is captured by copy, because AddLists passes temporary strings that are gone by the
    // time of a click.
    button.OnClick().AddListener([&status, name] { status.SetText(name); });
    return button;
}

void AddToggle(Node& parent, Text& status) {
    auto& toggle = Box(parent, "Toggle", Face).Add<Toggle>();
    Label(toggle.GetNode(), "Toggle");
    toggle.checkmark = Box(toggle.GetNode(), "Checkmark", Accent, Anchor::Left(60, 60).At(Gap, 0));
    toggle.OnValueChanged.AddListener([&status](bool on) { status.SetText(on ? "on" : "off"); });
}

void AddSlider(Node& parent, Text& status) {
    auto& slider = Box(parent, "Slider", Well).Add<Slider>();
    // The inset of 30 is half the handle's width of 60, so a handle centred on either end of the
    // track still lies within the slider.
    Node& track = slider.GetNode().AddChild("Track", Anchor::Stretch().Inset(30, 0));
    slider.fill = Box(track, "Fill", Face, Anchor::MiddleBand(30));
    slider.handle = Box(track, "Handle", Accent, Anchor::Centre(60, 90));
    // The value stays a float, but whole numbers make the status read "7" and not something like
    // "6.83".
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    slider.OnValueChanged.AddListener([&status](float value) { status.SetText(fmt::format("{}", value)); });
}

void AddDropdown(Node& parent, Text& status) {
    auto& dropdown = Box(parent, "Dropdown", Face).Add<Dropdown>();
    dropdown.caption = Label(dropdown.GetNode());
    // Both templates capture nothing, so they can run long after this function has returned. The
    // list starts with height 0 and gets its height from the options in its column.
    dropdown.listTemplate = [](Node& popup) -> Node& {
        Node& list = Box(popup, "OptionList", Well, Anchor::BottomBand(0).Pivot(0.5f, 1.f));
        Column(list, Gap / 2);
        return list.Add<SizeToContent>().GetNode();
    };
    dropdown.itemTemplate = [](Node& list) -> Button& { return PlainButton(list, "Option"); };
    dropdown.SetOptions({"Red", "Green", "Blue"});
    dropdown.OnValueChanged.AddListener([&status](int index) { status.SetText(fmt::format("option {}", index)); });
}

void AddField(Node& parent, Text& status) {
    auto& field = Box(parent, "Field", Well).Add<TextField>();
    field.label = Label(field.GetNode());
    field.placeholder = Label(field.GetNode(), "Type here", "Placeholder").GetNode();
    field.characterLimit = 8;
    field.OnSubmitted.AddListener([&status](const std::string& text) { status.SetText(text); });
}

Node& ScrolledContent(Node& parent, std::string name, Axis axis, float height) {
    auto& view = Box(parent, std::move(name), Well, Anchor::Centre(0, height)).Add<ScrollView>(axis);
    view.GetNode().Add<RectMask>();
    const bool vertical = axis == Axis::Vertical;
    // Along the scrolling axis the content has size 0 and grows with its children through
    // SizeToContent; across it, the band takes the size of the view. A vertical list is thus as
    // wide as its view and as tall as its rows.
    view.content = view.GetNode().AddChild("Content", vertical ? Anchor::TopBand(0) : Anchor::LeftBand(0));
    view.content->Add<SizeToContent>(vertical ? FitAxes::Height : FitAxes::Width);
    return *view.content;
}

void AddLists(Node& parent, Text& status) {
    Node& list = ScrolledContent(parent, "List", Axis::Vertical, 800);
    Column(list, Gap);
    // The strip scrolls sideways inside a list that scrolls up and down. Its height is a card and
    // the padding above and below: 110 + 2 * 20 = 150. Twenty cards need 20 * 300 + 19 * 20 + 2 *
    // 20 = 6420 in width, and twenty rows alone need 2200 in height against a view of 800, so both
    // have far to scroll.
    Node& strip = ScrolledContent(list, "Strip", Axis::Horizontal, RowHeight + 2 * Gap);
    Stack(strip.Add<HorizontalLayoutGroup>(), Gap);
    for (int number = 1; number <= ItemCount; ++number) {
        ReportingButton(strip, fmt::format("Card{}", number), status);
        ReportingButton(list, fmt::format("Row{}", number), status);
    }
}

} // namespace

Node& BuildWidgetScreen(Node& parent) {
    Node& screen = Box(parent, "WidgetScreen", Backdrop, Anchor::Stretch());
    screen.Add<Canvas>(TopLayer);
    Column(screen, Gap);

    auto& status = screen.AddChild("Status", Anchor::Centre(0, RowHeight)).Add<Text>("Ready");
    ReportingButton(screen, "Button", status);
    // It reports like the others, so "Locked" in the status would show that a disabled button had
    // been clicked. The listeners are attached before it is disabled, so that the one for the
    // colour can hear of the change.
    ReportingButton(screen, "Locked", status).SetInteractable(false);
    AddToggle(screen, status);
    AddSlider(screen, status);
    AddDropdown(screen, status);
    AddField(screen, status);
    AddLists(screen, status);
    return screen;
}

} // namespace Playtest
