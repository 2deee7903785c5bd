#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/controls/Control.h"

#include <string>

namespace Engine {

class Text;

/// One line of typed text. A click starts the editing; Enter, the back key or a touch elsewhere ends it.
class TextField : public Control, public IClickHandler, public ITextReceiver {
public:
    const std::string& Value() const { return value; }
    void SetValue(std::string text, Notify notify = Notify::Yes);

    bool IsEditing() const { return !whileEditing.IsEmpty(); }

    Event<const std::string&> OnValueChanged;
    /// Raised by Enter.
    Event<const std::string&> OnSubmitted;

    /// Shows the value, never as markup, and the caret.
    Ref<Text> label;
    /// Optional. Shown while the field is empty and idle.
    Ref<Node> placeholder;
    /// How many characters can be typed.
    int characterLimit = 64;

protected:
    void OnEnable() override { ShowValue(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnTyped(std::string_view utf8) override;
    void OnKey(Key key) override;

private:
    void EndEditing();
    void ShowValue() const;

    std::string value;
    Subscriptions whileEditing;
};

} // namespace Engine
