#pragma once

#include "engine/widgets/controls/Control.h"

#include <memory>

namespace Engine {

/// A control that is clicked: `button.OnClick().AddListener(...)`.
class Button final : public Control, public IClickHandler {
public:
    Event<>& OnClick() const { return *clickEvent; }

    /// The click event as an object. It may be saved, replaced (also while it is running) and raised later.
    const std::shared_ptr<Event<>>& ClickEvent() const { return clickEvent; }
    void SetClickEvent(std::shared_ptr<Event<>> event) { clickEvent = std::move(event); }

    /// Raised just before the click event and untouched by clearing or replacing that: for the button's sound.
    Event<> OnFeedback;

protected:
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::shared_ptr<Event<>> clickEvent = std::make_shared<Event<>>();
};

} // namespace Engine
