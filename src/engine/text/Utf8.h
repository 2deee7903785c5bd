#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Takes the first character off a text that is not empty. A malformed one reads as U+FFFD.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t code);

} // namespace Engine::Utf8
