#pragma once

#include "engine/time/DateTime.h"
#include "utility/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Utility::Serialization {

class Archive;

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

    bool operator==(const SerializableDateTime& other) const { return value == other.value; }
    bool operator==(Engine::DateTime other) const { return value == other; }

    /// A text that is no date reads as the zero date-time: one bad timer is no reason to lose a save.
    void Describe(Archive& archive);

private:
    Engine::DateTime value;
    /// The stored text of `value`, or empty until a save writes it. Most dates stay as they are from one save to the
    /// next, and `value` changes only as a whole object is assigned or read, which brings a text of its own or none.
    /// Writing a document fills it, also one held as const.
    mutable std::string text;
};

} // namespace Utility::Serialization

template <>
struct std::hash<Utility::Serialization::SerializableDateTime> {
    std::size_t operator()(const Utility::Serialization::SerializableDateTime& time) const {
        return std::hash<std::int64_t>()(time.Value().Ticks());
    }
};
