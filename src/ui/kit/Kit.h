#pragma once

/// The builders from which every screen is composed. Each takes the parent, a node name, what it shows, and last its
/// place (Arrangement.h explains places). It returns the one part that matters, or a struct of them.
///
///     const auto window = Kit::WindowFrame(root, "Frame", "door_title", [&door] { door.Close(); });
///     Kit::AsColumn(window.body);
///     door.story = Kit::Label(window.body, "Story", Theme::Body);
///     auto& buttons = Kit::Row(window.body);
///     Kit::SecondaryButton(buttons, "Leave", "door_leave", [&door] { door.Close(); });
///     door.openButton = Kit::PrimaryButton(buttons, "Open", "door_open", [&door] { door.Open(); }).button;

// IWYU pragma: begin_exports
#include "ui/kit/Arrangement.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/Inputs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Surfaces.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowFrame.h"
// IWYU pragma: end_exports
