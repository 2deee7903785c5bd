#pragma once

#include "engine/time/DateTime.h"
#include "utility/Namespaces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utility::Serialization {

class Archive;

/// A date-time as the text `DateTime::ToString` makes of it with a pattern of the form "MM/dd/yyyy HH:mm:ss", whatever
/// stands between the date's numbers, but made without reading the pattern: a save writes many of them.
class DateText {
public:
    /// Whether `DateText` writes what `pattern` asks for.
    static constexpr bool Fits(std::string_view pattern) {
        constexpr std::string_view Shape = "MM?dd?yyyy HH:mm:ss";
        return pattern.size() == Shape.size() && pattern[2] == pattern[5] &&
               std::ranges::equal(pattern, Shape,
                                  [](char given, char shape) { return shape == '?' || given == shape; });
    }

    /// With `pattern[2]` between the date's numbers; `Fits(pattern)` must hold.
    DateText(Engine::DateTime time, std::string_view pattern);

    std::string_view View() const { return {text.data(), text.size()}; }

private:
    std::array<char, 19> text;
};

/// A date-time as a field of a record, stored to the second as {"sv": "12/18/2026 07:17:39"}. It converts to and from
/// a plain one by itself. One that may be absent is an optional of this.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    SerializableDateTime(Engine::DateTime value) : value(value) {}

    operator Engine::DateTime() const { return value; }
    Engine::DateTime Value() const { return value; }
    /// An absent one counts as the zero date-time.
    static Engine::DateTime ValueOf(const std::optional<SerializableDateTime>& maybe) {
        return maybe ? maybe->value : Engine::DateTime();
    }

    Engine::DateTime Date() const { return value.Date(); }
    Engine::DateTime Add(Engine::TimeSpan span) const { return value + span; }
    Engine::DateTime AddTicks(std::int64_t ticks) const { return Add(Engine::TimeSpan::FromTicks(ticks)); }
    Engine::DateTime AddMilliseconds(double milliseconds) const { return value.AddSeconds(milliseconds / 1000); }
    Engine::DateTime AddSeconds(double seconds) const { return value.AddSeconds(seconds); }
    Engine::DateTime AddMinutes(double minutes) const { return value.AddMinutes(minutes); }
    Engine::DateTime AddHours(double hours) const { return value.AddHours(hours); }
    Engine::DateTime AddDays(double days) const { return value.AddDays(days); }
    Engine::DateTime AddMonths(int months) const { return value.AddMonths(months); }
    Engine::DateTime AddYears(int years) const { return value.AddYears(years); }
    std::string ToString() const;

    bool operator==(const SerializableDateTime&) const = default;
    bool operator==(Engine::DateTime other) const { return value == other; }

    /// A text that is no date reads as the zero date-time: one bad timer is no reason to lose a save.
    void Describe(Archive& archive);

private:
    Engine::DateTime value;
};

} // namespace Utility::Serialization

template <>
struct std::hash<Utility::Serialization::SerializableDateTime> {
    std::size_t operator()(const Utility::Serialization::SerializableDateTime& time) const {
        return std::hash<std::int64_t>()(time.Value().Ticks());
    }
};
