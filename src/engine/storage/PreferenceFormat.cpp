#include "engine/storage/PreferenceFormat.h"

#include "engine/base/Parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine::PreferenceFormat {
namespace {

constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";
constexpr std::string_view EndMark = "end\n";

/// Each special character is written as a backslash and the letter in the same place.
constexpr std::string_view Specials = "\\\t\n";
constexpr std::string_view EscapeLetters = "\\tn";

/// A value may be a long text, such as a saved game, with few special characters or none; so it goes in runs between
/// them. Where each of them comes next is found by the library's scan, and looked for again once it has been passed.
void AppendEscaped(std::string& text, std::string_view raw) {
    std::array<std::size_t, Specials.size()> next{};
    for (std::size_t kind = 0; kind < Specials.size(); ++kind)
        next[kind] = raw.find(Specials[kind]);
    for (std::size_t start = 0;;) {
        // None left is the largest position of all.
        const auto nearest = std::ranges::min_element(next);
        const std::size_t special = *nearest;
        text.append(raw.substr(start, special - start));
        if (special == std::string_view::npos)
            return;
        const auto kind = static_cast<std::size_t>(nearest - next.begin());
        text += {'\\', EscapeLetters[kind]};
        start = special + 1;
        *nearest = raw.find(Specials[kind], start);
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string raw;
    for (auto at = text.find('\\'); at != std::string_view::npos; at = text.find('\\')) {
        const auto letter = at + 1 < text.size() ? EscapeLetters.find(text[at + 1]) : std::string_view::npos;
        if (letter == std::string_view::npos)
            return std::nullopt;
        raw.append(text.substr(0, at)) += Specials[letter];
        text.remove_prefix(at + 2);
    }
    return raw.append(text);
}

/// Removes and returns what precedes the separator; none when there is no separator.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto taken = text.substr(0, at);
    text.remove_prefix(at + 1);
    return taken;
}

template <class Number>
std::optional<Value> ReadNumber(std::string_view text) {
    if (const auto number = ParseWhole<Number>(text))
        return *number;
    return std::nullopt;
}

std::optional<Value> ReadValue(std::string_view type, std::string_view text) {
    if (type == IntType)
        return ReadNumber<int>(text);
    if (type == FloatType)
        return ReadNumber<float>(text);
    if (type == StringType)
        return Unescape(text);
    return std::nullopt;
}

bool ReadEntry(std::string_view line, Entries& entries) {
    const auto type = TakeUntil(line, '\t');
    const auto escapedKey = TakeUntil(line, '\t');
    if (!escapedKey)
        return false;
    auto key = Unescape(*escapedKey);
    auto value = ReadValue(*type, line);
    if (!key || !value)
        return false;
    entries.insert_or_assign(std::move(*key), std::move(*value));
    return true;
}

using Entry = std::pair<std::string_view, const Value*>;

/// Long texts go last, so that a file which is cut off loses as few entries as it can.
template <class Map>
std::vector<Entry> InWritingOrder(const Map& entries) {
    std::vector<Entry> order;
    order.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if constexpr (std::is_same_v<Map, SharedEntries>)
            order.emplace_back(key, value.get());
        else
            order.emplace_back(key, &value);
    }
    std::ranges::stable_sort(order, {}, [](const Entry& entry) {
        const auto* string = std::get_if<std::string>(entry.second);
        return string ? string->size() : 0;
    });
    return order;
}

void WriteInOrder(const std::vector<Entry>& order, std::string& text) {
    constexpr std::array TypeNames{IntType, FloatType, StringType};
    text.clear();
    for (const auto& [key, pointer] : order) {
        const Value& value = *pointer;
        text.append(TypeNames[value.index()]) += '\t';
        AppendEscaped(text, key);
        text += '\t';
        if (const auto* string = std::get_if<std::string>(&value))
            AppendEscaped(text, *string);
        else
            std::visit([&text](const auto& number) { fmt::format_to(std::back_inserter(text), "{}", number); }, value);
        text += '\n';
    }
    text.append(EndMark);
}

} // namespace

std::string Write(const Entries& entries) {
    std::string text;
    WriteInOrder(InWritingOrder(entries), text);
    return text;
}

void Write(const SharedEntries& entries, std::string& text) {
    WriteInOrder(InWritingOrder(entries), text);
}

Contents Read(std::string_view text) {
    Contents contents;
    while (text != EndMark) {
        const auto line = TakeUntil(text, '\n');
        if (!line || !ReadEntry(*line, contents.entries))
            contents.isDamaged = true;
        if (!line)
            break;
    }
    return contents;
}

} // namespace Engine::PreferenceFormat
