#pragma once

#include "utility/Prelude.h"

#include <functional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// A question and its two buttons, as the confirmation window and the confirmation panel both show them.
struct ConfirmationPrompt {
    /// Locks both buttons, and has two hints lead the player to the confirm button. Gives the action with the closing
    /// of the last hint added.
    std::function<void()> GuideToConfirm(std::function<void()> confirmAction) const;

    Ref<Text> descriptionText;
    Ref<Button> confirmBtn;
    Ref<Button> cancelBtn;
    Ref<Node> confirmTutorialHand;
};

} // namespace Kestrun
