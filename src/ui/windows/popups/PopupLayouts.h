/*
 * Each builder makes one popup under the given parent and returns its component with the widget
 * fields filled in. Opening it is a separate step.
 */
#pragma once

#include "ui/windows/popups/ConfirmPopup.h"
#include "ui/windows/popups/ConfirmationWindow.h"
#include "ui/windows/popups/InfoPopup.h"
#include "ui/windows/popups/TutorialHintWindow.h"
#include "ui/windows/popups/WhatsNewWindow.h"

namespace Kestrun {

ConfirmationWindow& BuildConfirmationWindow(Node& parent);
InfoPopup& BuildInfoPopup(Node& parent);
TutorialHintWindow& BuildTutorialHintWindow(Node& parent);
WhatsNewWindow& BuildWhatsNewWindow(Node& parent);
/// Hidden until it is opened.
ConfirmPopup& BuildConfirmPopup(Node& parent);

} // namespace Kestrun
