/*
 * Edits a UTF-8 string at its end and shows as much of it as the label holds. A click claims the
 * text input and fills `whileEditing`, whose being non-empty is the editing state itself; typed
 * text and keys then pass through SetValue, and EndEditing undoes the claim. ShowValue reads that
 * state, so it has to run after each change of it.
 */
#include "engine/widgets/controls/TextField.h"

#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/graphics/Text.h"

#include <utility>

namespace Engine {
namespace {

constexpr std::string_view Caret = "|";
constexpr std::string_view Ellipsis = "\u2026";

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += Utf8::Take(text);
    return characters;
}

std::string Encode(const std::u32string& characters) {
    std::string text;
    for (const char32_t character : characters)
        Utf8::Append(text, character);
    return text;
}

} // namespace

void TextField::SetValue(std::string text, Notify notify) {
    if (text == value)
        return;
    // The event below gets a copy, so a listener that sets the value again does not alter the text
    // that the others are being given.
    value = std::move(text);
    ShowValue();
    if (notify == Notify::Yes)
        OnValueChanged.Raise(std::string(value));
}

// Lets go of the text input, which would otherwise stay claimed by a field that is no longer
// enabled.
void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsUsable() || IsEditing())
        return;
    Input::SetTextReceiver({*this, *this});
    whileEditing += Input::InterceptBack([this] { EndEditing(); });
    // A press within the field's own node keeps the editing going; one elsewhere, or on nothing,
    // ends it.
    whileEditing += Input::OnPressed.Subscribe([this](const PointerEvent& press) {
        if (!press.hit || !press.hit->IsWithin(GetNode()))
            EndEditing();
    });
    ShowValue();
}

void TextField::OnTyped(std::string_view utf8) {
    if (!IsUsable())
        return;
    std::u32string characters = Decode(value);
    for (const char32_t character : Decode(utf8)) {
        // Drops control characters such as line breaks. The limit counts code points, not bytes,
        // and cuts off the rest: with 63 of 64 taken, three more characters add one. SetValue
        // itself applies no limit.
        if (character >= U' ' && std::ssize(characters) < characterLimit)
            characters += character;
    }
    SetValue(Encode(characters));
}

void TextField::OnKey(Key key) {
    if (!IsUsable())
        return;
    // Editing ends first, so listeners to the submission find the field idle and may change it or
    // start something else.
    if (key == Key::Enter) {
        EndEditing();
        OnSubmitted.Raise(std::string(value));
    } else if (key == Key::Backspace && !value.empty()) {
        // Decoded first, so that a character of several bytes goes as a whole.
        std::u32string characters = Decode(value);
        characters.pop_back();
        SetValue(Encode(characters));
    }
}

void TextField::EndEditing() {
    if (!IsEditing())
        return;
    // Cleared before ShowValue, which would otherwise still draw the caret.
    whileEditing.Clear();
    Input::SetTextReceiver(nullptr);
    ShowValue();
}

void TextField::ShowValue() const {
    if (label) {
        label->SetRichText(false);
        label->SetText(IsEditing() ? value + std::string(Caret) : value);
        // While typing, a long value loses its beginning, so that the player sees what is being typed; once typed,
        // it loses its end behind an ellipsis, so that it reads as it starts.
        std::u32string shown = Decode(label->GetText());
        // With room for four characters, "Hello" is shown as "llo|" while editing, the caret being
        // part of `shown`, and as "Hel…" afterwards. At least one character is kept, even if it
        // still overflows.
        while (shown.size() > 1 && label->Overflows()) {
            if (IsEditing()) {
                label->SetText(Encode(shown.erase(0, 1)));
            } else {
                shown.pop_back();
                label->SetText(Encode(shown) + std::string(Ellipsis));
            }
        }
    }
    if (placeholder)
        placeholder->SetActive(value.empty() && !IsEditing());
}

} // namespace Engine
