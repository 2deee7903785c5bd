#include "utility/serialization/SerializableDateTime.h"

#include "utility/serialization/Archive.h"

#include <chrono>

namespace Utility::Serialization {
namespace {

constexpr std::string_view Pattern = "MM/dd/yyyy HH:mm:ss";
static_assert(DateText::Fits(Pattern));

/// Writes the number's last `Digits` digits, with leading zeros, and gives where they end.
template <int Digits>
char* WriteDigits(char* to, int number) {
    for (int place = Digits - 1; place >= 0; --place, number /= 10)
        to[place] = static_cast<char>('0' + number % 10);
    return to + Digits;
}

} // namespace

DateText::DateText(Engine::DateTime time, std::string_view pattern) {
    namespace chrono = std::chrono;
    constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
    const chrono::year_month_day date(FirstDay + chrono::days(time.Ticks() / Engine::TimeSpan::TicksPerDay));
    const Engine::TimeSpan clock = time.TimeOfDay();
    const char separator = pattern[2];
    char* to = text.data();
    to = WriteDigits<2>(to, static_cast<int>(static_cast<unsigned>(date.month())));
    *to++ = separator;
    to = WriteDigits<2>(to, static_cast<int>(static_cast<unsigned>(date.day())));
    *to++ = separator;
    to = WriteDigits<4>(to, static_cast<int>(date.year()));
    *to++ = ' ';
    to = WriteDigits<2>(to, clock.Hours());
    *to++ = ':';
    to = WriteDigits<2>(to, clock.Minutes());
    *to++ = ':';
    WriteDigits<2>(to, clock.Seconds());
}

std::string SerializableDateTime::ToString() const {
    return value.ToString(Pattern);
}

void SerializableDateTime::Describe(Archive& archive) {
    if (!archive.IsReading())
        return archive.WriteText("sv", DateText(value, Pattern).View());
    // A text that the document leaves out reads as the value that there is.
    std::string text = ToString();
    archive.Field("sv", text);
    value = Engine::DateTime::Parse(text, Pattern).value_or(Engine::DateTime());
}

} // namespace Utility::Serialization
