/*
 * Keeps one selected index into a list of texts and builds a fresh popup of buttons at each
 * opening. An item, the blocker or the back key closes the popup, and an item then also selects
 * its index. The popup reference doubles as the open flag.
 */
#include "engine/widgets/controls/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <limits>
#include <utility>

namespace Engine {
namespace {

/// Farther than any screen reaches.
constexpr float BlockerReach = 10'000.f;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // The items of an open list carry indexes into the old options, so it has to go first.
    Close();
    options = std::move(texts);
    SetValue(0, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    // With three options, 7 becomes 2 and -1 becomes 0.
    const int allowed = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = std::exchange(value, allowed) != allowed;
    // Needed even without a change, as new options can put another text at the same index.
    ShowValue();
    if (changed && notify == Notify::Yes)
        OnValueChanged.Raise(allowed);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable() && !IsOpen())
        Open();
}

void Dropdown::Open() {
    popup = GetNode().AddChild("Options");
    popup->Add<Canvas>(std::numeric_limits<int>::max());
    Node& blocker = popup->AddChild("Blocker", Anchor::Stretch(-BlockerReach));
    blocker.Add<Image>(Color::Clear());
    blocker.Add<Button>().OnClick().AddListener([this] { Close(); });
    backKey = Input::InterceptBack([this] { Close(); });

    Node& list = listTemplate.Instantiate(*popup);
    for (int index = 0; index < std::ssize(options); ++index)
        AddItem(list, index);
}

void Dropdown::AddItem(Node& list, int index) {
    const std::string& option = options[static_cast<std::size_t>(index)];
    Button& item = itemTemplate.Instantiate(list);
    item.GetNode().SetName(option);
    if (auto* label = item.GetNode().GetInChildren<Text>())
        label->SetText(option);
    item.OnClick().AddListener([this, index] {
        // Closed first, so that listeners to the change already find `IsOpen()` false.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    backKey.Reset();
    // Clearing the reference before destroying the node makes a repeated call harmless.
    if (Node* closing = std::exchange(popup, nullptr))
        closing->Destroy();
}

void Dropdown::ShowValue() const {
    if (caption)
        caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value)]);
}

} // namespace Engine
