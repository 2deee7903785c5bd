#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/kit/Arrangement.h"

#include <functional>
#include <string>
#include <string_view>

namespace Kestrun::Kit {

/// Leave it empty where the behaviour adds its own listener.
using OnClick = std::function<void()>;

enum class ButtonStyle {
    /// Gold: the one thing that a screen is for.
    Primary,
    Secondary,
    Danger,
    /// Green: buying and claiming.
    Positive,
    /// Dark, like a panel.
    Quiet
};

struct ButtonParts {
    Node& node;
    Button& button;
    /// A row that holds the label, and sinks when the button is pressed.
    Node& content;
    Text& label;

    /// Puts a picture before the label.
    ButtonParts WithIcon(Sprite icon) const;
};

/// It sinks when pressed, and is gray after `SetInteractable(false)`. By default `Theme::ButtonWidth` by
/// `Theme::ButtonHeight`.
ButtonParts TextButton(Node& parent, std::string name, ButtonStyle style, std::string_view textId, OnClick onClick = {},
                       const Place& place = {});
ButtonParts PrimaryButton(Node& parent, std::string name, std::string_view textId, OnClick onClick = {},
                          const Place& place = {});
ButtonParts SecondaryButton(Node& parent, std::string name, std::string_view textId, OnClick onClick = {},
                            const Place& place = {});
ButtonParts DangerButton(Node& parent, std::string name, std::string_view textId, OnClick onClick = {},
                         const Place& place = {});
/// Green, with a label for code to fill with `PriceText`.
ButtonParts PriceButton(Node& parent, std::string name, OnClick onClick = {}, const Place& place = {});

struct IconButtonParts {
    Node& node;
    Button& button;
    Image& icon;
};

/// A square button with a picture, by default `Theme::ControlHeight` across.
IconButtonParts IconButton(Node& parent, std::string name, Sprite icon, OnClick onClick = {}, const Place& place = {},
                           ButtonStyle style = ButtonStyle::Quiet);
/// A red cross named "Close", by default on the parent's top right corner.
IconButtonParts CloseButton(Node& parent, OnClick onClick = {}, const Place& place = {});
/// An arrow named "Back", by default in the parent's top left corner.
IconButtonParts BackButton(Node& parent, OnClick onClick = {}, const Place& place = {});

/// Makes a card, a tile or any other node a button that dips when pressed.
Button& Tappable(Node& node, OnClick onClick = {});

/// Every button of the kit makes the ordinary click sound. A layout takes it from one whose action has its own.
Button& Silent(Button& button);

struct TabParts {
    Node& node;
    Button& button;
    /// The lit plate, inactive at first.
    Node& selected;
    /// Inactive if the tab was given no picture, as the label is if it has a picture and no text.
    Image& icon;
    Text& label;
};

/// One of a row of tabs, by default an equal share of it. Which one is `selected` is up to the behaviour.
TabParts Tab(Node& parent, std::string name, std::string_view textId, Sprite icon = {}, OnClick onClick = {},
             const Place& place = {});

} // namespace Kestrun::Kit
