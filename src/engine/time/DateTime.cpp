/*
 * Turns tick counts into calendar dates and back, and reads and writes them by pattern. Ticks
 * count from the first midnight of year 1; `std::chrono` does the calendar work on whole days, and
 * the time within a day is plain tick arithmetic. `Parse` and `ToString` walk a pattern alike:
 * `LeadingField` finds the field at the current place, and its slot says which value to store or
 * write. New moments pass through `FromTicks`, which clamps them to the supported range.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year(10'000) / 1 / 1;
// One tick before the year 10000 begins, so the last moment is 9999-12-31 23:59:59.9999999.
constexpr std::int64_t LastTick = (DayAfterLast - FirstDay).count() * TimeSpan::TicksPerDay - 1;

// Places in the value arrays of `Parse` and `ToString`, which must list their values in this
// order.
enum Slot : std::size_t { Year, Month, Day, Hour, Minute, Second, DayName };

constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

/// A field of a pattern: as many digits as its symbol has letters, or one of its names, which are as long and are
/// numbered from `first`.
struct Field {
    std::string_view symbol;
    Slot slot;
    std::span<const std::string_view> names = {};
    // The number of the first name: 1 for "Jan", 0 for "Sun".
    int first = 0;
};

// A longer symbol comes before the shorter one that it starts with.
constexpr std::array Fields{Field{"yyyy", Year}, Field{"MMM", Month, MonthNames, 1},
                            Field{"MM", Month},  Field{"ddd", DayName, DayNames},
                            Field{"dd", Day},    Field{"HH", Hour},
                            Field{"mm", Minute}, Field{"ss", Second}};

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// The field that a pattern starts with.
const Field* LeadingField(std::string_view pattern) {
    const auto starts = [pattern](const Field& f) {
        // The pattern must not be empty; both callers stop before its end.
        return pattern[0] == f.symbol[0] && pattern.starts_with(f.symbol);
    };
    const auto* field = std::ranges::find_if(Fields, starts);
    return field == Fields.end() ? nullptr : field;
}

// The text is exactly as long as the field's symbol. Names must match whole, and a sign or a space
// among digits fails, so "07" gives 7 but " 7" gives nothing.
std::optional<int> ReadField(const Field& field, std::string_view text) {
    if (!field.names.empty()) {
        const auto sameLetters = [text](std::string_view name) {
            return std::ranges::equal(name, text, {}, Lower, Lower);
        };
        const auto name = std::ranges::find_if(field.names, sameLetters);
        return name == field.names.end() ? std::nullopt
                                         : std::optional(static_cast<int>(name - field.names.begin()) + field.first);
    }
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

chrono::sys_days DayOf(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

DateTime MidnightOf(chrono::sys_days day) {
    // The clamp comes before the multiplication, because the days of a far year such as 32767
    // would overflow 64 bits as ticks. `DayAfterLast` itself may pass; `FromTicks` then cuts it to
    // the last tick.
    return DateTime::FromTicks((std::clamp(day, FirstDay, DayAfterLast) - FirstDay).count() * TimeSpan::TicksPerDay);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(LastTick);
    // Clamped before rounding, since `llround` has no defined result for a value that does not
    // fit. Infinity ends at the limit too.
    return std::isnan(seconds) ? TimeSpan()
                               : TimeSpan(std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit)));
}

// Days and times beyond their range carry over: 30 February 2027 becomes 2 March, and hour 25
// becomes 01:00 on the next day. The month must be from 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(MidnightOf(chrono::year(year) / month / day).AddSeconds((hour * 60 + minute) * 60 + second)) {}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return time;
}

DateTime DateTime::MaxValue() {
    return FromTicks(LastTick);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Every field is as long as its symbol, so equal sizes keep each access to the text below
    // within bounds.
    if (text.size() != pattern.size())
        return std::nullopt;

    // What a pattern leaves out keeps these values: "07:30" read as "HH:mm" is 07:30 on 1 January
    // of year 1. The -1 means that no day of the week was named.
    std::array values{1, 1, 1, 0, 0, 0, -1};
    for (std::size_t at = 0; at < pattern.size();) {
        const Field* field = LeadingField(pattern.substr(at));
        if (!field) {
            if (text[at] != pattern[at])
                return std::nullopt;
            ++at;
            continue;
        }
        const auto value = ReadField(*field, text.substr(at, field->symbol.size()));
        if (!value)
            return std::nullopt;
        // A field that occurs twice keeps its last value.
        values[field->slot] = *value;
        at += field->symbol.size();
    }

    const auto [year, month, day, hour, minute, second, dayOfWeek] = values;
    // Checked before the constructor runs, which would carry 29 February 2027 over to 1 March
    // instead of refusing it.
    if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const DateTime time(year, month, day, hour, minute, second);
    // A named day must be the day that the date falls on.
    if (dayOfWeek >= 0 && static_cast<int>(time.DayOfWeek()) != dayOfWeek)
        return std::nullopt;
    return time;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const chrono::sys_days day = DayOf(*this);
    const chrono::year_month_day date(day);
    const TimeSpan time = TimeOfDay();
    const std::array values{static_cast<int>(date.year()),
                            static_cast<int>(static_cast<unsigned>(date.month())),
                            static_cast<int>(static_cast<unsigned>(date.day())),
                            time.Hours(),
                            time.Minutes(),
                            time.Seconds(),
                            static_cast<int>(chrono::weekday(day).c_encoding())};
    // Every field is as long as its symbol: names are, and no number has more digits than its symbol has letters.
    std::string text(pattern);
    for (std::size_t at = 0; at < text.size();) {
        const Field* field = LeadingField(pattern.substr(at));
        if (!field) {
            ++at;
            continue;
        }
        const int value = values[field->slot];
        const std::size_t length = field->symbol.size();
        if (field->names.empty()) {
            // Digits are filled in from the right, with leading zeros: month 7 in "MM" writes '7',
            // then '0'.
            for (int rest = value, place = static_cast<int>(length) - 1; place >= 0; rest /= 10, --place)
                text[at + static_cast<std::size_t>(place)] = static_cast<char>('0' + rest % 10);
        } else {
            // December is 12, less `first` 1, so it takes name 11. `copy` writes no terminating
            // null, so the text after the field stays.
            field->names[static_cast<std::size_t>(value - field->first)].copy(&text[at], length);
        }
        at += length;
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

Weekday DateTime::DayOfWeek() const {
    // The cast relies on `Weekday` counting from Sunday as 0, as `c_encoding` does.
    return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}

// Adding months carries over into the years but leaves the day alone: 31 January 2027 plus one
// month is 31 February, which is not `ok`, and so becomes 28 February. The time of day is kept.
DateTime DateTime::AddMonths(int months) const {
    const auto date = chrono::year_month_day(DayOf(*this)) + chrono::months(months);
    return MidnightOf(date.ok() ? date : date.year() / date.month() / chrono::last) + TimeOfDay();
}

} // namespace Engine
