#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

/// The text of the preference file: one "type, key, value" line for each entry, parted by tabs, then an end mark.
/// Lines stand alone, so damage costs only the entries that it touches.
namespace Engine::PreferenceFormat {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

/// Entries whose values are shared rather than held, so that a copy of them copies no text.
using SharedEntries = std::map<std::string, std::shared_ptr<const Value>, std::less<>>;

struct Contents {
    Entries entries;
    bool isDamaged = false;
};

std::string Write(const Entries& entries);
/// The same text for the same entries, in place of what `text` held and in the room that it has, so that a text
/// written over and over is not made anew each time. None of the values may be null.
void Write(const SharedEntries& entries, std::string& text);

/// Every entry that can still be read.
Contents Read(std::string_view text);

} // namespace Engine::PreferenceFormat
