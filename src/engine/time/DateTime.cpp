#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year(10'000) / 1 / 1;
constexpr std::int64_t LastTick = (DayAfterLast - FirstDay).count() * TimeSpan::TicksPerDay - 1;

constexpr std::array<std::string_view, 6> Fields{"yyyy", "MM", "dd", "HH", "mm", "ss"};

/// The index of the field that a pattern starts with.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    const auto* field = std::ranges::find_if(Fields, [&](auto name) { return pattern.starts_with(name); });
    return field == Fields.end() ? std::nullopt : std::optional<std::size_t>(field - Fields.begin());
}

chrono::sys_days DayOf(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

DateTime MidnightOf(chrono::sys_days day) {
    return DateTime::FromTicks((std::clamp(day, FirstDay, DayAfterLast) - FirstDay).count() * TimeSpan::TicksPerDay);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(LastTick);
    return std::isnan(seconds) ? TimeSpan()
                               : TimeSpan(std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit)));
}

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
    if (text.size() != pattern.size())
        return std::nullopt;

    std::array values{1, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < pattern.size();) {
        const auto field = LeadingField(pattern.substr(at));
        if (!field) {
            if (text[at] != pattern[at])
                return std::nullopt;
            ++at;
            continue;
        }
        values[*field] = 0;
        for (const char digit : text.substr(at, Fields[*field].size())) {
            if (digit < '0' || digit > '9')
                return std::nullopt;
            values[*field] = values[*field] * 10 + (digit - '0');
        }
        at += Fields[*field].size();
    }

    const auto [year, month, day, hour, minute, second] = values;
    if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time = TimeOfDay();
    const std::array values{Year(), Month(), Day(), time.Hours(), time.Minutes(), time.Seconds()};
    std::string text;
    while (text.size() < pattern.size()) {
        if (const auto field = LeadingField(pattern.substr(text.size())))
            text += fmt::format("{:0{}}", values[*field], Fields[*field].size());
        else
            text += pattern[text.size()];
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
    return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    const auto date = chrono::year_month_day(DayOf(*this)) + chrono::months(months);
    return MidnightOf(date.ok() ? date : date.year() / date.month() / chrono::last) + TimeOfDay();
}

} // namespace Engine
