/*
 * Checks the exact text that ToJson writes, what FromJson accepts or refuses, and the list-based
 * form of the serializable dictionary and set. A record names its fields once, in Describe, and
 * that one method serves both directions, so the order of its Field calls is the order in the
 * text. FromJson changes an object in place; its result tests as true or false and, in strict
 * mode, lists the errors. Door and House serve the general tests, while other tests declare local
 * records shaped for one case.
 */
#include "utility/serialization/Json.h"

#include "utility/serialization/SerializableDictionary.h"
#include "utility/serialization/SerializableHashSet.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>

namespace Utility {
namespace {

using testing::ElementsAre;
using testing::Pair;

enum class Latch { None = -1, Shut, Ajar };
// Only the parameter's type matters: it ties the table to Latch. The order of the entries counts
// too, as EnumValues is expected to yield None, Shut, Ajar.
constexpr auto EnumNames(Latch) {
    return NameTable<Latch>({{Latch::None, "None"}, {Latch::Shut, "Shut"}, {Latch::Ajar, "Ajar"}});
}

struct Door {
    int id = 0;
    Latch latch = Latch::None;
    std::vector<int> keys;

    // Not const, because reading assigns through the same references that writing reads from. A
    // field added or moved here shifts the expected texts below.
    void Describe(Archive& archive) {
        archive.Field("id", id);
        archive.Field("latch", latch);
        archive.Field("keys", keys);
    }
};

// Holds one field of each kind that reading treats differently: rows by value, rows behind
// pointers, an optional, and values kept as text. The name starts as "home" so that a test can
// tell a kept default from an empty text.
struct House {
    std::string name = "home";
    float width = 0.f;
    std::int64_t built = 0;
    std::deque<Door> doors;
    std::vector<std::unique_ptr<Door>> spares;
    std::optional<bool> sold;
    Engine::Sprite picture;
    Engine::Color paint;

    void Describe(Archive& archive) {
        archive.Field("name", name);
        archive.Field("width", width);
        archive.Field("built", built);
        archive.Field("doors", doors);
        archive.Field("spares", spares);
        archive.Field("sold", sold);
        archive.Field("picture", picture);
        archive.Field("paint", paint);
    }
};

TEST(EnumNames, NamesParsesAndSurvivesUndeclaredValues) {
    // A value without a name, such as 9, is formatted as its number. Parsing is case-sensitive, so
    // "ajar" gives nullopt rather than Ajar.
    EXPECT_EQ(fmt::format("{} {}", Latch::Ajar, static_cast<Latch>(9)), "Ajar 9");
    EXPECT_EQ(ParseEnum<Latch>("None"), Latch::None);
    EXPECT_EQ(ParseEnum<Latch>("ajar"), std::nullopt);
    EXPECT_FALSE(IsDeclared(static_cast<Latch>(9)));
    EXPECT_THAT(EnumValues<Latch>, ElementsAre(Latch::None, Latch::Shut, Latch::Ajar));
}

TEST(Json, RoundTripKeepsEveryKindOfFieldInOrder) {
    const std::string text =
        R"({"name":"é \"a\" \\ \u000a{","width":0.3,"built":639000000000000001,)"
        R"("doors":[{"id":1,"latch":77,"keys":[1,-2]},{"id":2,"latch":-1,"keys":[]}],)"
        R"("spares":[{"id":3,"latch":1,"keys":[]}],"sold":null,"picture":"a/b","paint":"#10203080"})";
    House house;
    // These settings must be overwritten: null empties an optional instead of leaving true in it,
    // and the two rows in the text replace the five made here.
    house.sold = true;
    house.doors.resize(5);
    ASSERT_TRUE(FromJson(text, house));
    EXPECT_EQ(ToJson(house), text);
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    House house;
    // Holds a stray byte, an overlong form, a surrogate and a cut-off sequence. Each of the eight
    // bad bytes becomes one replacement character, six before the z and two after it, so the text
    // written is well-formed.
    house.name = "a\xFF\xC0\x80\xED\xA0\x80z\xE2\x82";
    // JSON has no infinity. What is written must still be readable and leaves the other house's
    // width at its default of 0.
    house.width = std::numeric_limits<float>::infinity();
    House back;
    ASSERT_TRUE(FromJson(ToJson(house), back));
    EXPECT_EQ(back.name, "a������z��");
    EXPECT_EQ(back.width, 0.f);
}

TEST(Json, LenientReadingKeepsWhatIsAbsentOrNullAndIgnoresTheUnknown) {
    House house;
    // Null keeps the name, 3.0 passes as a whole number because it has no fraction, and the
    // unknown roof is skipped. Among rows behind pointers a null is dropped, so two entries leave
    // one spare.
    ASSERT_TRUE(FromJson(R"({"name":null,"built":3.0,"roof":{},"spares":[null,{}]})", house));
    EXPECT_EQ(house.name, "home");
    EXPECT_EQ(house.built, 3);
    EXPECT_EQ(house.spares.size(), 1U);
}

TEST(Json, RubbishIsAFailure) {
    // The numbers lie just or far outside their types: 1e99 fits a double but not a float, 1e999
    // fits neither, 18446744073709551615 is 2^64 - 1 and so too large for a signed 64-bit field,
    // and 2147483648 is one above the largest int. A null row fails in doors, which holds values,
    // though spares accepts one. The last text nests 20,000 lists and must end in a failure, not
    // in an exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", "{", R"({"name":1})", R"({"width":"1"})", R"({"width":1e99})",
                                  R"({"width":1e999})", R"({"built":1.5})", R"({"built":18446744073709551615})",
                                  R"({"doors":{}})", R"({"doors":[null]})", R"({"doors":[{"id":2147483648}]})",
                                  R"({"paint":"#12345g"})", std::string(20'000, '[') + std::string(20'000, ']')}) {
        House house;
        EXPECT_FALSE(FromJson(text, house)) << text.substr(0, 60);
    }
}

TEST(Json, StrictReadingNamesEveryMistakeByRowAndField) {
    House house;
    // Strict reading wants enums by name, so text from ToJson, which writes latches as numbers,
    // does not pass it. Reading goes on after a mistake, and all three are reported. A path gives
    // the row's index from 0 and then its id; members that are absent, like keys here, are no
    // error.
    const auto result =
        FromJson(R"({"doors":[{"id":4,"latch":1},{"id":7,"latch":"Open","key":1}]})", house, ReadMode::Strict);
    EXPECT_THAT(result.errors, ElementsAre("doors[0](id=4).latch: expected a name, found number",
                                           R"(doors[1](id=7).latch: "Open" is not a known name)",
                                           R"(doors[1](id=7): unknown member "key")"));
}

// Plain runs are copied a word at a time, so an escape must come out right wherever it falls in a text of any length.
TEST(Json, EscapesEachByteWhereverItFallsInATextOfAnyLength) {
    const std::vector<std::pair<std::string, std::string>> escapes{{"\"", R"(\")"},
                                                                   {"\\", R"(\\)"},
                                                                   {std::string(1, '\0'), R"(\u0000)"},
                                                                   {"\n", R"(\u000a)"},
                                                                   {"\x1F", R"(\u001f)"},
                                                                   {"\x7F", "\x7F"},
                                                                   {"\xFF", "\xEF\xBF\xBD"},
                                                                   {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}};
    // With words of eight bytes, lengths up to 20 cover texts shorter than a word, exact
    // multiples, and two words with a remainder.
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, 'k');
        EXPECT_EQ(ToJson(plain), '"' + plain + '"');
        for (std::size_t at = 0; at < length; ++at) {
            for (const auto& [raw, written] : escapes) {
                // The raw bytes take the place of one letter: with length 3 and at 1, a quote
                // turns kkk into k"k, which is written as k\"k. A raw entry of several bytes makes
                // the text longer and can straddle two words.
                const std::string text = plain.substr(0, at) + raw + plain.substr(at + 1);
                EXPECT_EQ(ToJson(text), '"' + plain.substr(0, at) + written + plain.substr(at + 1) + '"')
                    << "length " << length << ", at " << at << ", " << written;
            }
        }
    }
}

TEST(Json, KeepsWellFormedLettersAndReplacesEachByteOfABrokenOne) {
    const std::string_view replaced = "\xEF\xBF\xBD";
    // In order: é; the euro sign and the highest code point, U+10FFFF; a lead byte at the end; a
    // lead byte before an ASCII letter, which itself stays; an overlong zero; a surrogate; a value
    // above U+10FFFF; four bytes cut to three; and escapes side by side. A broken sequence yields
    // one replacement per byte, not one for the whole.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xE2\x82\xAC\xF4\x8F\xBF\xBF", "\xE2\x82\xAC\xF4\x8F\xBF\xBF"},
        {"ab\xC3", fmt::format("ab{}", replaced)},
        {"\xC3(", fmt::format("{}(", replaced)},
        {"\xC0\x80", fmt::format("{0}{0}", replaced)},
        {"\xED\xA0\x80x", fmt::format("{0}{0}{0}x", replaced)},
        {"\xF4\x90\x80\x80", fmt::format("{0}{0}{0}{0}", replaced)},
        {"\xF0\x9F\x98", fmt::format("{0}{0}{0}", replaced)},
        {"\"\\\"\x01", R"(\"\\\"\u0001)"},
    };
    for (const auto& [text, written] : texts)
        EXPECT_EQ(ToJson(text), '"' + written + '"') << written;
}

// A name written in the code is copied as it stands only when it needs no escaping.
TEST(Json, EscapesFieldNamesWrittenInTheCodeOrNot) {
    struct Odd {
        int plain = 1;
        int quoted = 2;
        std::map<std::string, int> byName{{"k\"\x01", 3}};

        void Describe(Archive& archive) {
            archive.Field("a_plain_name", plain);
            archive.Field("caf\xC3\xA9 \"q\"\\\xFF", quoted);
            archive.Field("map", byName);
        }
    };
    // Plain is stricter than "needs no escaping": é is written unchanged, yet a name that holds it
    // does not count as plain.
    static_assert(FieldName("a_plain_name").IsPlain() && !FieldName("caf\xC3\xA9").IsPlain());
    const std::string text = ToJson(Odd());
    EXPECT_EQ(text, "{\"a_plain_name\":1,\"caf\xC3\xA9 \\\"q\\\"\\\\\xEF\xBF\xBD\":2,\"map\":{\"k\\\"\\u0001\":3}}");
    // Starts with other values than the defaults, above all an empty map, so that what is found
    // afterwards must have come from the text.
    Odd back{.plain = 0, .quoted = 0, .byName = {}};
    ASSERT_TRUE(FromJson(R"({"a_plain_name":4,"map":{"k\"\u0001":5}})", back));
    EXPECT_EQ(back.plain, 4);
    EXPECT_THAT(back.byName, ElementsAre(Pair("k\"\x01", 5)));
}

TEST(Json, GrowsPastTheRoomMadeAtOnce) {
    std::string text;
    std::string written = "\"";
    for (int index = 0; index < 3000; ++index) {
        text += fmt::format("{}\x02\"\xC3\xA9", index);
        written += fmt::format(R"({}\u0002\")", index) + "\xC3\xA9";
    }
    // The written text is about 40,000 bytes long, so even the largest of these rooms is outgrown
    // and the writer has to grow in the middle of the text. The room is only a hint and must not
    // alter the result.
    for (const std::size_t room : {0, 10, 20'000})
        EXPECT_EQ(ToJson(text, room), written + '"');
}

// A record or a list in a field, and a record in a list, begins in one step and ends in one. Written wherever the room
// made at first runs out, and under a name of any kind, it comes out as in steps; a reader that finds something else
// there goes on from the right place.
TEST(Json, WritesAndReadsRecordsAndListsInOneStep) {
    /// A text fills the room that it makes, so that the brace after it may take the last byte there is room for.
    struct Sign {
        std::string to;

        void Describe(Archive& archive) { archive.Field("to", to); }
    };
    struct Hall {
        /// Longer than the least room that a writer makes at first.
        std::string lead = std::string(64, 'h');
        Door front{.id = 1, .latch = Latch::Shut, .keys = {2}};
        Door back{.id = 3};
        std::vector<Door> rooms{Door{.id = 4}, Door{.id = 5, .latch = Latch::Ajar, .keys = {6, 7}}};
        std::vector<Sign> signs{{"in"}, {"out"}, {"exit"}};

        void Describe(Archive& archive) {
            archive.Field("lead", lead);
            archive.Field("front", front);
            archive.Field("the door at the back of the hall", back);
            archive.Field("caf\xC3\xA9", front);
            archive.Field("the keys to every door of the hall", front.keys);
            archive.Field("rooms", rooms);
            archive.Field("signs", signs);
        }
    };
    const std::string front = R"({"id":1,"latch":0,"keys":[2]})";
    const std::string written =
        fmt::format(R"({{"lead":"{}","front":{},"the door at the back of the hall":{{"id":3,"latch":-1,"keys":[]}},)"
                    "\"caf\xC3\xA9\":{},"
                    R"("the keys to every door of the hall":[2],)"
                    R"("rooms":[{{"id":4,"latch":-1,"keys":[]}},{{"id":5,"latch":1,"keys":[6,7]}}],)"
                    R"("signs":[{{"to":"in"}},{{"to":"out"}},{{"to":"exit"}}]}})",
                    std::string(64, 'h'), front, front);
    // Trying every size up to the full length lets the first room run out at each byte in turn,
    // including between a value and its closing brace.
    for (std::size_t room = 0; room <= written.size(); ++room)
        EXPECT_EQ(ToJson(Hall(), room), written) << "room for " << room;

    Hall hall;
    const auto result = FromJson(R"({"lead":2,"front":1,"the keys to every door of the hall":3,)"
                                 R"("rooms":[{"id":8},9,{"id":10,"latch":"Open"}]})",
                                 hall, ReadMode::Strict);
    EXPECT_THAT(result.errors,
                ElementsAre("lead: expected a text, found number", "front: expected an object, found number",
                            "the keys to every door of the hall: expected a list, found number",
                            "rooms[1]: expected an object, found number",
                            R"(rooms[2](id=10).latch: "Open" is not a known name)"));
    // A value of the wrong kind leaves its field as it was, so the front door keeps id 1. In a
    // list, the bad entry 9 still takes up a row, which keeps the later indexes in line with the
    // text.
    EXPECT_EQ(hall.front.id, 1);
    EXPECT_EQ(hall.rooms.size(), 3U);
    EXPECT_EQ(hall.rooms[0].id, 8);
}

TEST(Json, WritesNumbersAtTheEndsOfTheirRanges) {
    struct Numbers {
        // Most values sit where the number of digits or the sign changes. 102030 has zeros inside
        // that must not get lost, and the smallest value cannot be negated within 64 bits.
        std::vector<std::int64_t> whole{0,
                                        9,
                                        10,
                                        99,
                                        100,
                                        -1,
                                        -9,
                                        -10,
                                        -99,
                                        -100,
                                        999,
                                        1000,
                                        9999,
                                        10000,
                                        -9999,
                                        -10000,
                                        102030,
                                        std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()};
        // Reals use the fewest digits that read back to the same value, keep the sign of zero, and
        // turn NaN into null.
        std::vector<double> reals{
            0.1, -0.0, 1e300, -2.2250738585072014e-308, 123456789012345680.0, std::numeric_limits<double>::quiet_NaN()};
        // Has to be written as a float: widened to double first, it would come out as
        // 0.30000001192092896.
        float single = 0.3f;

        void Describe(Archive& archive) {
            archive.Field("whole", whole);
            archive.Field("reals", reals);
            archive.Field("single", single);
        }
    };
    EXPECT_EQ(ToJson(Numbers()), R"({"whole":[0,9,10,99,100,-1,-9,-10,-99,-100,999,1000,9999,10000,-9999,-10000,)"
                                 R"(102030,-9223372036854775808,9223372036854775807],)"
                                 R"("reals":[0.1,-0,1e+300,-2.2250738585072014e-308,1.2345678901234568e+17,null],)"
                                 R"("single":0.3})");
}

// Each field is written in one step, its name copied a few words at once: names of every length up to three words and
// a bit, each with a value at an end of its range, and no room made ahead.
TEST(Json, WritesFieldsWhateverTheLengthOfTheirNames) {
    // Static, because a local struct cannot use the function's automatic variables, and constexpr
    // for the static_assert in Describe.
    static constexpr std::array<FieldName, 27> Names{"",
                                                     "a",
                                                     "ab",
                                                     "abc",
                                                     "abcd",
                                                     "abcde",
                                                     "abcdef",
                                                     "abcdefg",
                                                     "abcdefgh",
                                                     "abcdefghi",
                                                     "abcdefghij",
                                                     "abcdefghijk",
                                                     "abcdefghijkl",
                                                     "abcdefghijklm",
                                                     "abcdefghijklmn",
                                                     "abcdefghijklmno",
                                                     "abcdefghijklmnop",
                                                     "abcdefghijklmnopq",
                                                     "abcdefghijklmnopqr",
                                                     "abcdefghijklmnopqrs",
                                                     "abcdefghijklmnopqrst",
                                                     "abcdefghijklmnopqrstu",
                                                     "abcdefghijklmnopqrstuv",
                                                     "abcdefghijklmnopqrstuvw",
                                                     "abcdefghijklmnopqrstuvwx",
                                                     "abcdefghijklmnopqrstuvwxy",
                                                     "abcdefghijklmnopqrstuvwxyz"};
    struct Fields {
        int low = std::numeric_limits<int>::min();
        int high = std::numeric_limits<int>::max();
        std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
        Latch latch = Latch::None;
        bool no = false;
        bool yes = true;

        void Describe(Archive& archive) {
            for (std::size_t index = 0; index < Names.size(); ++index) {
                static_assert(Names.back().IsPlain());
                // Values must list its texts in the order of these cases. Name 8, "abcdefgh",
                // takes case 2, and so does name 26, which pairs the longest name with the longest
                // value.
                switch (index % 6) {
                case 0: archive.Field(Names[index], low); break;
                case 1: archive.Field(Names[index], high); break;
                case 2: archive.Field(Names[index], lowest); break;
                case 3: archive.Field(Names[index], latch); break;
                case 4: archive.Field(Names[index], no); break;
                default: archive.Field(Names[index], yes); break;
                }
            }
        }
    };
    constexpr std::array Values{"-2147483648", "2147483647", "-9223372036854775808", "-1", "false", "true"};
    std::string written = "{";
    for (std::size_t index = 0; index < Names.size(); ++index)
        written += fmt::format(R"({}"{}":{})", index > 0 ? "," : "", Names[index].Text(), Values[index % 6]);
    EXPECT_EQ(ToJson(Fields()), written + '}');

    // A flag ends the text, and the one before it is true.
    struct Flags {
        bool yes = true;
        bool no = false;
        bool last = true;

        void Describe(Archive& archive) {
            archive.Field("yes", yes);
            archive.Field("no", no);
            archive.Field("last", last);
        }
    };
    EXPECT_EQ(ToJson(Flags()), R"({"yes":true,"no":false,"last":true})");
    EXPECT_EQ(ToJson(true), "true");
}

TEST(SerializableDictionary, StoresParallelListsInInsertionOrder) {
    SerializableDictionary<int, std::string> names{{5, "a"}, {1, "b"}};
    EXPECT_EQ(ToJson(names), R"({"m_keys":[5,1],"m_values":["a","b"]})");

    // Reading still counts as a success here, although the entries stay as they were.
    ASSERT_TRUE(FromJson(R"({"m_keys":[1,2],"m_values":["x"]})", names));
    EXPECT_EQ(names.At(5), "a") << "lists of different lengths change nothing";

    // Old entries go, and a repeated key keeps its first place but takes its last value: 2 is
    // first x, then z, and stays ahead of 3.
    ASSERT_TRUE(FromJson(R"({"m_keys":[2,3,2],"m_values":["x","y","z"]})", names));
    EXPECT_THAT(std::vector(names.begin(), names.end()), ElementsAre(Pair(2, "z"), Pair(3, "y")));

    // With this storage each value is wrapped in an object under "data".
    SerializableDictionary<int, std::vector<int>, DictionaryStorage<std::vector<int>>> wrapped;
    const std::string text = R"({"m_keys":[1],"m_values":[{"data":[2,3]}]})";
    ASSERT_TRUE(FromJson(text, wrapped));
    EXPECT_EQ(ToJson(wrapped), text);
}

TEST(SerializableDictionary, RemovesOneEntryAndRefusesAKeyTwice) {
    SerializableDictionary<int, std::string> names{{1, "a"}, {2, "b"}, {3, "c"}};
    EXPECT_THROW(names.Add({2, "x"}), std::invalid_argument);
    // A pair matches only when key and value both agree; key 2 is present, but with "b".
    EXPECT_FALSE(names.Contains({2, "x"}));
    EXPECT_FALSE(names.Remove({2, "x"}));

    EXPECT_TRUE(names.Remove(names.Keys().front()));
    EXPECT_TRUE(names.Remove({3, "c"}));
    EXPECT_THAT(std::vector(names.begin(), names.end()), ElementsAre(Pair(2, "b")));
}

TEST(SerializableHashSet, CollapsesDuplicatesAndCombinesWithOtherSets) {
    SerializableHashSet<int> set{9};
    ASSERT_TRUE(FromJson(R"({"m_keys":[3,1,3,2]})", set));
    EXPECT_TRUE(set.IsProperSupersetOf({1, 2}));
    EXPECT_FALSE(set.Overlaps({9}));
    // Reading replaced 9 and left 3, 1, 2. Now 2, being in both sets, goes, and 4 is added at the
    // end.
    set.SymmetricExceptWith({2, 4});
    EXPECT_EQ(ToJson(set), R"({"m_keys":[3,1,4]})");
}

} // namespace
} // namespace Utility
