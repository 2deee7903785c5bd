#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The save file of early releases: the document's text as the only string object of an MS-NRBF stream.
namespace Kestrun::LegacySaveFormat {

std::string Encode(std::string_view text);

/// None unless the bytes have exactly that layout. No other record of the format is ever interpreted.
std::optional<std::string> Decode(std::string_view bytes);

} // namespace Kestrun::LegacySaveFormat
