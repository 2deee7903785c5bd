#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/controls/Button.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

/// A control that picks one of several texts from a list. The list opens over everything else, and a touch
/// beside it or the back key closes it.
class Dropdown : public Control, public IClickHandler {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// Selects the first, without raising the event.
    void SetOptions(std::vector<std::string> texts);

    /// The index of the selected option.
    int Value() const { return value; }
    void SetValue(int index, Notify notify = Notify::Yes);

    bool IsOpen() const { return popup.Get() != nullptr; }

    /// Raised only by a change.
    Event<int> OnValueChanged;

    /// Shows the selected option.
    Ref<Text> caption;
    /// Builds the open list under a node that lies exactly on the dropdown, and returns the items' parent.
    Template<Node> listTemplate;
    /// One option: a button with a text at or below it. Its node is named after the option.
    Template<Button> itemTemplate;

protected:
    void OnEnable() override { ShowValue(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();
    void AddItem(Node& list, int index);
    void Close();
    void ShowValue() const;

    std::vector<std::string> options;
    int value = 0;
    Ref<Node> popup;
    Subscription backKey;
};

} // namespace Engine
