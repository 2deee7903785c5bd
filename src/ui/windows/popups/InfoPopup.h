/*
 * Shows one text: `Init` writes it to the label and then tries to open the window, so
 * `description` must already point at a label.
 */
#pragma once

#include "engine/widgets/graphics/Text.h"
#include "ui/windows/Window.h"

#include <string>

namespace Kestrun {

/// A notice of one text.
class InfoPopup final : public Window {
public:
    InfoPopup() : Window(WindowPriority::Info) {}

    void Init(std::string text) {
        description->SetText(std::move(text));
        TryToOpenWindow();
    }

    Ref<Text> description;
};

} // namespace Kestrun
