/*
 * Checks the text helpers against fixed inputs: composite formats, quantities, durations, parsing
 * of numbers and enums, printed collections and dates stored as JSON. Most tests walk a table of
 * cases and print the input when one fails. Much of what they pin down is the fallback for bad
 * input, which is an empty optional, a zero, a default value or an exception, depending on the
 * helper.
 */
#include "content/enums/DieEnums.h"
#include "utility/collections/EnumerableExtensions.h"
#include "utility/serialization/Json.h"
#include "utility/serialization/SerializableDateTime.h"
#include "utility/text/CompositeFormat.h"
#include "utility/text/FormatHelper.h"
#include "utility/text/StringExtensions.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

using Content::DieSideID;
using Content::DieType;
using testing::ElementsAre;

TEST(CompositeFormat, FillsPlaceholdersOrGivesNone) {
    const std::vector<FormatArgument> arguments{7, "x", 2.5f, 0};
    // Doubled braces stand for literal ones, a number format leaves text such as "x" alone, and a
    // negative width pads on the right. One bad placeholder voids the whole result: index 4 is
    // past the four arguments, and a lone brace, an empty or negative index and a huge width fail
    // as well.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"{1}{0}{0}", "x77"}, {"{0:00}:{3:00}", "07:00"},
        {"{{{2}}}", "{2.5}"}, {"{2:0}", "3"},
        {"{1:00}", "x"},      {"{0,3}|{1,-2}|", "  7|x |"},
        {"{4}", {}},          {"{0", {}},
        {"a}b", {}},          {"{}", {}},
        {"{-1}", {}},         {"{0,99999999}", {}},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(CompositeFormat(format, arguments), expected) << format;
}

TEST(FormatHelper, ShortensLargeQuantitiesRoundingHalvesUp) {
    // Shortening starts at 10,000, and the unit is chosen before rounding, so 999,999 becomes 1000
    // K and not 1 M. The second number is the most decimals shown: 10,050 with three gives 10.05,
    // without a closing zero.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "0"},
        {9999, 0, "9,999"},
        {-123456, 0, "-123,456"},
        {10'000, 2, "10 K"},
        {10'500, 0, "11 K"},
        {10'150, 1, "10.2 K"},
        {10'050, 3, "10.05 K"},
        {999'999, 0, "1000 K"},
        {1'234'567, 1, "1.2 M"},
        {2'147'483'647, 1, "2.1 B"},
    };
    for (const auto& [quantity, decimals, expected] : cases)
        EXPECT_EQ(FormatHelper::LargeQuantity(quantity, decimals), expected);
    EXPECT_EQ(FormatHelper::Grouped(1'234'567), "1,234,567");
}

TEST(FormatHelper, WritesDurationsAndNumerals) {
    const auto seconds = TimeSpan::FromSeconds;
    EXPECT_EQ(FormatHelper::TimerToString(seconds(7205), true, true, true), " 2H 5S");
    // 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, so this call leaves out the
    // hours and the seconds.
    EXPECT_EQ(FormatHelper::TimerToString(seconds(93784), false, true, false), "1D 3M");
    // The hours appear once there is a full hour or a day, even as 00, while 59 seconds give just
    // minutes and seconds.
    EXPECT_EQ(FormatHelper::TimeCompact(seconds(86404)), "1D 00:00:04");
    EXPECT_EQ(FormatHelper::TimeCompact(seconds(7384)), "02:03:04");
    EXPECT_EQ(FormatHelper::TimeCompact(seconds(59)), "00:59");
    EXPECT_EQ(FormatHelper::TimeCompact(seconds(11 * 86400 + 3600)), "11D 01:00:00");
    // The clock leaves the days and the sign out.
    EXPECT_EQ(FormatHelper::ClockTime(seconds(93784)), "02:03:04");
    EXPECT_EQ(FormatHelper::ClockTime(seconds(-7384)), "02:03:04");
    EXPECT_EQ(FormatHelper::ClockTime(TimeSpan()), "00:00:00");
    EXPECT_EQ(FormatHelper::ToRomanDigit(10) + FormatHelper::ToRomanDigit(11), "X<notdefined>");
}

TEST(StringExtensions, IntegersMustFillTheWholeText) {
    EXPECT_EQ(StringExtensions::ToNullInt(" +12\t"), 12);
    for (const char* text : {"", " ", "7.5", "1,000", "+-1", "2147483648", "12a"})
        EXPECT_EQ(StringExtensions::ToNullInt(text), std::nullopt) << text;
    // A piece that is no number becomes 0, and so does the empty piece after the last semicolon,
    // but an empty text has no pieces at all.
    EXPECT_THAT(StringExtensions::ToIntArray("1;x;3;"), ElementsAre(1, 0, 3, 0));
    EXPECT_THAT(StringExtensions::ToIntArray(""), ElementsAre());
}

TEST(StringExtensions, FloatsTakeTheGeneralSyntax) {
    // A comma between digits is skipped as a group separator, so "1,5" is 15, yet a leading one
    // acts as the decimal point. Brackets or a minus on either side negate. Whatever cannot be
    // read, or is too large for a float as 1e99 is, gives 0.
    const std::pair<const char*, float> cases[] = {
        {" 1.5 ", 1.5f}, {"1,5", 15.f}, {",5", 0.5f}, {"(2)", -2.f}, {"2-", -2.f},  {"-¤3", -3.f}, {"25e-1", 2.5f},
        {"--1", 0.f},    {"nan", 0.f},  {"inf", 0.f}, {"1e99", 0.f}, {"1.5x", 0.f}, {"(", 0.f},    {"", 0.f},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringExtensions::ToFloat(text), expected) << text;
}

TEST(StringExtensions, EnumsTakeNamesNumbersAndUnionsAndFallBackOnTheLowestUnsigned) {
    EXPECT_EQ(StringExtensions::ToEnum<DieType>(" Enemy "), DieType::Enemy);
    EXPECT_EQ(StringExtensions::ToEnum<DieType>("77"), static_cast<DieType>(77));
    EXPECT_EQ(StringExtensions::ToEnum<DieType>("Type_1, Type_2"), DieType::Type_3);
    // Names are case-sensitive, so this one is unknown and yields the fallback. The list version
    // below throws instead, here over the empty piece after the semicolon.
    EXPECT_EQ(StringExtensions::ToEnum<DieType>("enemy"), DieType::Hero);
    EXPECT_EQ(StringExtensions::ToEnum<DieSideID>(""), DieSideID::I);
    EXPECT_THROW(StringExtensions::ToEnumList<DieType>("Hero;"), std::invalid_argument);
}

TEST(EnumerableExtensions, PrintsCollections) {
    using EnumerableExtensions::ToPrintableString;
    const std::vector<std::optional<int>> items{1, std::nullopt};
    EXPECT_EQ(ToPrintableString(items), "{ 1, null }");
    // The second argument is applied to each item before it is printed.
    EXPECT_EQ(ToPrintableString(std::vector{1, 2}, std::negate(), PrintDir::Vertical), "{\n  -1,\n  -2\n}");
    EXPECT_EQ(ToPrintableString(std::vector<int>()), "{}");
    EXPECT_EQ(ToPrintableString(static_cast<const std::vector<int>*>(nullptr)), "<nullCollection>");
}

TEST(SerializableDateTime, StoresWholeSecondsMonthFirstAndSurvivesABadText) {
    SerializableDateTime time = DateTime(2026, 12, 18, 7, 17, 39).AddSeconds(0.75);
    const std::string text = ToJson(time);
    EXPECT_EQ(text, R"({"sv":"12/18/2026 07:17:39"})");
    ASSERT_TRUE(FromJson(text, time));
    EXPECT_TRUE(time == DateTime(2026, 12, 18, 7, 17, 39));
    // There is no month 18, yet reading reports success and resets the time to the default instead
    // of keeping the old one.
    ASSERT_TRUE(FromJson(R"({"sv":"18/12/2026 07:17:39"})", time));
    EXPECT_TRUE(DateTime() == time);
}

TEST(SerializableDateTime, WritesItsNewTimeOnceChangedOrReadAgain) {
    SerializableDateTime time = DateTime(2026, 12, 18, 7, 17, 39);
    // Writing first matters: the writes below must not repeat the text made here.
    EXPECT_EQ(ToJson(time), R"({"sv":"12/18/2026 07:17:39"})");
    time = DateTime(2027, 1, 2, 3, 4, 5);
    EXPECT_EQ(ToJson(time), R"({"sv":"01/02/2027 03:04:05"})");

    ASSERT_TRUE(FromJson(R"({"sv":"05/06/2028 09:10:11"})", time));
    EXPECT_EQ(ToJson(time), R"({"sv":"05/06/2028 09:10:11"})");
    ASSERT_TRUE(FromJson(R"({"sv":"no date"})", time));
    EXPECT_EQ(ToJson(time), R"({"sv":"01/01/0001 00:00:00"})");

    // A copy that was written keeps its own time once the original changes.
    const SerializableDateTime copy = time;
    time = DateTime(2029, 7, 8, 12, 0, 0);
    EXPECT_EQ(ToJson(copy), R"({"sv":"01/01/0001 00:00:00"})");
    EXPECT_EQ(ToJson(time), R"({"sv":"07/08/2029 12:00:00"})");
    EXPECT_FALSE(copy == time);
    EXPECT_TRUE(copy == SerializableDateTime());
}

} // namespace
} // namespace Utility
