/*
 * Pins down how DateTime counts, writes and parses calendar time, mostly through text made with a
 * pattern. Arithmetic stops at the ends of years 1 and 9999, and parsing gives a result that tests
 * false, not a nearby date, when the text does not fit.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr std::string_view Pattern = "MM/dd/yyyy HH:mm:ss";

TEST(DateTime, CountsTicksFromYearOneAndStopsAtBothEnds) {
    // These are the 719,162 days from 01/01/0001 to 01/01/1970, at 864,000,000,000 ticks of 100 ns
    // a day.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().AddDays(-1).ToString(Pattern), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(2027, 1, 1).AddHours(1e300).ToString(Pattern), "12/31/9999 23:59:59");
    // February 2028 has no 31st, so the day falls back to the 29th while the hour is kept.
    EXPECT_EQ(DateTime(2028, 1, 31, 6).AddMonths(1), DateTime(2028, 2, 29, 6));
    EXPECT_EQ(DateTime(2027, 3, 10).DayOfWeek(), Weekday::Wednesday);
}

TEST(DateTime, WritesEachFieldAsLongAsItsSymbolAndTheRestAsItStands) {
    EXPECT_EQ(DateTime(1, 2, 3, 4, 5, 6).ToString(Pattern), "02/03/0001 04:05:06");
    EXPECT_EQ(DateTime(987, 10, 9, 20, 0, 59).ToString(Pattern), "10/09/0987 20:00:59");
    // A symbol's letters beyond the longest field are letters of their own.
    EXPECT_EQ(DateTime(2027, 3, 7, 8, 5, 9).ToString("M/d yyyyy MMMM dddd HHH m:s"), "M/d 2027y MarM Sund 08H m:s");
    EXPECT_EQ(DateTime(2027, 3, 7).ToString(""), "");
}

TEST(DateTime, ParsesOnlyRealDatesThatMatchThePattern) {
    EXPECT_EQ(DateTime::Parse("02/29/2028 23:59:58", Pattern), DateTime(2028, 2, 29, 23, 59, 58));
    // In turn: no text, a day that 2027 lacks, month 13, year 0, hour 24, wrong separators, and a
    // sign where a digit belongs.
    for (const char* text : {"", "02/29/2027 00:00:00", "13/01/2027 00:00:00", "01/01/0000 00:00:00",
                             "01/01/2027 24:00:00", "01.01.2027 00:00:00", "-1/01/2027 00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text, Pattern)) << text;
}

TEST(DateTime, ReadsAndWritesTheShortNamesOfMonthsAndDays) {
    // The letters of GMT, its lone M included, stand for themselves and must match in case,
    // whereas names are read in either case.
    constexpr std::string_view Http = "ddd, dd MMM yyyy HH:mm:ss GMT";
    EXPECT_EQ(DateTime::Parse("Tue, 31 Dec 2024 23:59:59 GMT", Http), DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::Parse("TUE, 31 dec 2024 23:59:59 GMT", Http), DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime(2027, 3, 7, 8).ToString(Http), "Sun, 07 Mar 2027 08:00:00 GMT");
    // 31 December 2024 was a Tuesday, so the first text fails on its weekday alone.
    for (const char* text : {"Mon, 31 Dec 2024 23:59:59 GMT", "Tue, 31 Dez 2024 23:59:59 GMT",
                             "Tue, 31 Dec 2024 23:59:59 gmt", "Tue, 31 Dec 2024 23:59:59 UTC",
                             "Tuesday, 31 Dec 2024 23:59:59 GMT", "Tue, 31 Dec 24 23:59:59 GMT", "Tue, 31 Dec 2024"})
        EXPECT_FALSE(DateTime::Parse(text, Http)) << text;
}

} // namespace
} // namespace Engine
