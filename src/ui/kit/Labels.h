#pragma once

#include "content/Price.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/kit/Arrangement.h"

#include <string>
#include <string_view>

namespace Kestrun::Kit {

// Throughout the kit, `textId` is a translation id, and the label then follows the language. For a text that code
// sets, pass "" or use the form without an id: a translated label would overwrite it. It would also undo
// `SetFontSize`, so choose the size through the lettering.

/// An empty, outlined label for code to fill.
Text& Label(Node& parent, std::string name, const Theme::Lettering& lettering = Theme::Body, const Place& place = {});
Text& Label(Node& parent, std::string name, std::string_view textId, const Theme::Lettering& lettering = Theme::Body,
            const Place& place = {});

/// A label in `Theme::Title`.
Text& Heading(Node& parent, std::string name, std::string_view textId = {}, const Place& place = {});
/// A `Theme::Subtitle` between two gold lines, which opens a section of a column.
Text& SectionHeading(Node& parent, std::string name, std::string_view textId = {}, const Place& place = {});

/// Has the letters of every lettering of the theme, outlined as a label outlines them, made ahead of time.
void ExpectLetterings();

/// A label in `Theme::Number`, to be filled with `PriceText`.
Text& PriceLabel(Node& parent, std::string name, const Place& place = {});
/// The currency's inline picture and the whole amount. Real money has no picture: show the store's own text for it.
std::string PriceText(const Price& price);

} // namespace Kestrun::Kit
