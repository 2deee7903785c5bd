#include "utility/serialization/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Utility::Serialization {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

constexpr auto PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0; byte < plain.size(); ++byte)
        plain[byte] = IsPlainByte(static_cast<char>(byte));
    return plain;
}();

/// "00" to "99", each number's two digits.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t number = 0; number < 100; ++number) {
        pairs[2 * number] = static_cast<char>('0' + number / 10);
        pairs[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return pairs;
}();

/// Whether all bytes of a word are plain. A byte below n (at most 0x80) is one whose subtraction borrows while its own
/// top bit is clear; a byte equal to c becomes zero, so below 1, when c is taken away.
template <class Word>
constexpr bool ArePlain(Word bytes) {
    constexpr Word Ones = static_cast<Word>(0x0101010101010101);
    constexpr Word Tops = Ones * 0x80;
    const auto hasBelow = [](Word word, Word n) -> Word { return (word - Ones * n) & ~word & Tops; };
    return ((bytes & Tops) | hasBelow(bytes, 0x20) | hasBelow(bytes ^ (Ones * '"'), 1) |
            hasBelow(bytes ^ (Ones * '\\'), 1)) == 0;
}

template <class Word>
Word Load(const char* from) {
    Word word = 0;
    std::memcpy(&word, from, sizeof word);
    return word;
}

template <class Word>
void Store(char* to, Word word) {
    std::memcpy(to, &word, sizeof word);
}

/// Copies the plain bytes that begin the text, and gives their number. A text of a word or more goes a word at a time,
/// and ends with the word that ends it, which overlaps bytes copied already; a shorter one is two overlapping halves,
/// which covers the field names of a few letters.
std::size_t CopyPlain(std::string_view text, char* to) {
    const char* const from = text.data();
    const std::size_t size = text.size();
    std::size_t done = 0;
    if (size >= sizeof(std::uint64_t)) {
        constexpr std::size_t Step = sizeof(std::uint64_t);
        for (; done + Step <= size && ArePlain(Load<std::uint64_t>(from + done)); done += Step)
            Store(to + done, Load<std::uint64_t>(from + done));
        if (done + Step > size && ArePlain(Load<std::uint64_t>(from + size - Step))) {
            Store(to + size - Step, Load<std::uint64_t>(from + size - Step));
            return size;
        }
    } else if (constexpr std::size_t Half = sizeof(std::uint32_t); size >= Half) {
        const auto first = Load<std::uint32_t>(from);
        const auto last = Load<std::uint32_t>(from + size - Half);
        if (ArePlain(first) && ArePlain(last)) {
            Store(to, first);
            Store(to + size - Half, last);
            return size;
        }
    }
    for (; done < size && PlainBytes[static_cast<unsigned char>(from[done])]; ++done)
        to[done] = from[done];
    return done;
}

/// Copies a text known to be plain, of at most three words, and gives where it ends: a few overlapping loads and
/// stores, with no loop.
[[gnu::always_inline]] inline char* CopyShortPlain(std::string_view text, char* to) {
    const char* const from = text.data();
    const std::size_t size = text.size();
    if (constexpr std::size_t Step = sizeof(std::uint64_t); size >= Step) {
        const auto first = Load<std::uint64_t>(from);
        if (size > 2 * Step)
            Store(to + Step, Load<std::uint64_t>(from + Step));
        Store(to + size - Step, Load<std::uint64_t>(from + size - Step));
        Store(to, first);
    } else if (constexpr std::size_t Half = sizeof(std::uint32_t); size >= Half) {
        const auto first = Load<std::uint32_t>(from);
        Store(to + size - Half, Load<std::uint32_t>(from + size - Half));
        Store(to, first);
    } else if (size > 0) {
        // One to three bytes: the first, the middle and the last cover them.
        to[size - 1] = from[size - 1];
        to[size / 2] = from[size / 2];
        to[0] = from[0];
    }
    return to + size;
}

/// The length of the well-formed multi-byte UTF-8 character that begins the text, or 0.
std::size_t MultiByteLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return 0;

    char32_t code = lead & (0x7FU >> length);
    for (const char character : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte & 0xC0U) != 0x80U)
            return 0;
        code = code << 6U | (byte & 0x3FU);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

/// Writes straight into a text. The whole save is written at every change, too often to build a tree first, or to
/// append it a character at a time: room is made for each piece before it is written, and runs of plain bytes are
/// copied a word at a time.
class JsonWriter final : public Archive {
public:
    explicit JsonWriter(std::size_t expectedBytes)
        : Archive(false), out(std::max<std::size_t>(expectedBytes, 64), '\0'), at(out.data()), limit(at + out.size()) {}

    void Fail(std::string_view) override {}

    std::string TakeText() {
        out.resize(Used());
        return std::move(out);
    }

private:
    void Scalar(bool& value) override { Boolean(value); }
    void Scalar(std::int64_t& value) override { Integer(value); }
    void Scalar(float& value) override { Real(value); }
    void Scalar(double& value) override { Real(value); }
    void Scalar(std::string& value) override { Quoted(value); }
    void IntScalar(int& value) override { Integer(value); }
    void Enum(int& number, NameParser) override { Integer(number); }

    bool Presence(bool present) override {
        if (!present)
            Append("null");
        return present;
    }

    bool BeginObject() override {
        Put('{');
        return true;
    }
    void EndObject() override { Put('}'); }

    // The fields of a save are written at every step, so these take a path with no call at all for a name known to be
    // plain and short, where the text has room, and so need no registers saved. Any other field takes the steps of any
    // other kind of field, whose name `NameInSteps` writes.

    bool BeginField(FieldName name, bool) override {
        if (char* const to = QuickName(name, 0)) [[likely]]
            at = to;
        else
            NameInSteps(name, 0);
        return true;
    }

    bool BeginRecordField(FieldName name) override {
        char* const to = QuickName(name, 1);
        if (!to) [[unlikely]]
            return Archive::BeginRecordField(name);
        *to = '{';
        at = to + 1;
        return true;
    }
    void EndRecordField() override { Put('}'); }

    bool BeginRecordItem(std::size_t index) override {
        char* to = at;
        if (limit - to < 2) [[unlikely]]
            return Archive::BeginRecordItem(index);
        *to = ',';
        to += index > 0 ? 1 : 0;
        *to = '{';
        at = to + 1;
        return true;
    }
    void EndRecordItem() override { Put('}'); }

    std::optional<ItemRange> BeginListField(FieldName name, std::size_t size) override {
        char* const to = QuickName(name, 1);
        if (!to) [[unlikely]]
            return Archive::BeginListField(name, size);
        *to = '[';
        at = to + 1;
        return ItemRange{0, size};
    }
    void EndListField() override { Put(']'); }

    void PlainField(FieldName name, bool& value) override {
        char* const to = QuickName(name, sizeof "false");
        if (!to) [[unlikely]]
            return Archive::PlainField(name, value);
        // "fals" is followed by an "e", which "true" leaves to be overwritten.
        Store(to, value ? Load<std::uint32_t>("true") : Load<std::uint32_t>("fals"));
        to[4] = 'e';
        at = to + (value ? 4 : 5);
    }
    void PlainField(FieldName name, int& value) override {
        char* const to = QuickName(name, LongestInteger);
        if (!to) [[unlikely]]
            return Archive::PlainField(name, value);
        IntegerAt(to, value);
    }
    void PlainField(FieldName name, std::int64_t& value) override {
        char* const to = QuickName(name, LongestInteger);
        if (!to) [[unlikely]]
            return Archive::PlainField(name, value);
        IntegerAt(to, value);
    }
    void PlainField(FieldName name, float& value) override {
        NameInSteps(name, 0);
        Real(value);
    }
    void PlainField(FieldName name, double& value) override {
        NameInSteps(name, 0);
        Real(value);
    }
    void PlainField(FieldName name, std::string& value) override {
        char* const to = QuickName(name, 0);
        if (!to) [[unlikely]]
            return Archive::PlainField(name, value);
        at = to;
        Quoted(value);
    }
    bool EnumField(FieldName name, int& number, NameParser parse) override {
        char* const to = QuickName(name, LongestInteger);
        if (!to) [[unlikely]]
            return Archive::EnumField(name, number, parse);
        IntegerAt(to, number);
        return false;
    }

    /// Where the value of a field goes once its name is written, after a comma unless it is the first of its object,
    /// with room for `valueBytes` more; or none, with nothing written, unless the name is known to be plain, is no
    /// longer than three words, and the text has room for it all.
    [[gnu::always_inline]] char* QuickName(FieldName name, std::size_t valueBytes) const {
        const std::string_view text = name.Text();
        // A comma, the quotes and the colon.
        if (!name.IsPlain() || text.size() > LongestQuickName ||
            static_cast<std::size_t>(limit - at) < LongestQuickName + 4 + valueBytes) [[unlikely]]
            return nullptr;
        char* to = at;
        *to = ',';
        to += to[-1] != '{' ? 1 : 0;
        *to++ = '"';
        to = CopyShortPlain(text, to);
        *to++ = '"';
        *to++ = ':';
        return to;
    }

    /// Longer than the names of the fields of a save.
    static constexpr std::size_t LongestQuickName = 3 * sizeof(std::uint64_t);

    /// Writes a field's name as `QuickName` does, with any name, and makes room for `valueBytes` more.
    [[gnu::noinline]] void NameInSteps(FieldName name, std::size_t valueBytes) {
        if (at[-1] != '{')
            Put(',');
        Quoted(name.Text());
        Put(':');
        Room(valueBytes);
    }

    std::optional<ItemRange> BeginList(std::size_t size) override {
        Put('[');
        return ItemRange{0, size};
    }
    void EndList() override { Put(']'); }

    void BeginItem(std::size_t index) override {
        if (index > 0)
            Put(',');
    }

    std::size_t Used() const { return static_cast<std::size_t>(at - out.data()); }

    /// Where the next `bytes` bytes go.
    char* Room(std::size_t bytes) {
        if (static_cast<std::size_t>(limit - at) < bytes) [[unlikely]]
            Grow(bytes);
        return at;
    }

    void Grow(std::size_t bytes) {
        const std::size_t used = Used();
        out.resize(std::max(out.size() * 2, used + bytes));
        at = out.data() + used;
        limit = out.data() + out.size();
    }

    void Put(char character) {
        if (at == limit) [[unlikely]]
            return PutAfterGrowing(character);
        *at++ = character;
    }

    [[gnu::noinline]] void PutAfterGrowing(char character) {
        Grow(1);
        *at++ = character;
    }

    template <std::size_t Size>
    void Append(const char (&text)[Size]) {
        at = std::ranges::copy_n(text, Size - 1, Room(Size - 1)).out;
    }

    void Boolean(bool value) { value ? Append("true") : Append("false"); }

    /// As long as the longest, "-9223372036854775808".
    static constexpr std::size_t LongestInteger = 20;

    void Integer(std::int64_t value) { IntegerAt(Room(LongestInteger), value); }

    /// Writes a number where there is room for the longest, and moves the end of the text past it.
    [[gnu::always_inline]] void IntegerAt(char* to, std::int64_t value) {
        // Most numbers of a save are counts, flags and ids of a digit or two, written where they are met.
        if (value >= 0 && value < 100) [[likely]] {
            const auto number = static_cast<int>(value);
            if (number >= 10)
                *to++ = static_cast<char>('0' + number / 10);
            *to++ = static_cast<char>('0' + number % 10);
            at = to;
            return;
        }
        at = to;
        LongInteger(value);
    }

    /// The last step of a field's writing, so that the field needs no registers kept for after it. Most of the other
    /// numbers of a save are ids of three or four digits and the -1 that stands for none, written two digits a step.
    [[gnu::noinline]] void LongInteger(std::int64_t value) {
        constexpr std::int64_t Few = 10000;
        if (value <= -Few || value >= Few) {
            at = std::to_chars(at, at + LongestInteger, value).ptr;
            return;
        }
        char* to = at;
        *to = '-';
        to += value < 0 ? 1 : 0;
        const auto number = static_cast<unsigned>(value < 0 ? -value : value);
        const auto pair = [&to](unsigned digits) {
            std::memcpy(to, &DigitPairs[2 * digits], 2);
            to += 2;
        };
        if (number < 10) {
            *to++ = static_cast<char>('0' + number);
        } else if (number < 100) {
            pair(number);
        } else if (number < 1000) {
            *to++ = static_cast<char>('0' + number / 100);
            pair(number % 100);
        } else {
            pair(number / 100);
            pair(number % 100);
        }
        at = to;
    }

    void Real(std::floating_point auto value) {
        // The shortest form that reads back the same has at most 17 digits, a sign, a point and an exponent "e-308".
        constexpr std::size_t Longest = 32;
        if (Presence(std::isfinite(value)))
            at = fmt::format_to_n(Room(Longest), Longest, "{}", value).out;
    }

    void Quoted(std::string_view text) {
        // Room for the text as it is, with its quotes; each escape makes room for what it adds.
        char* to = Room(text.size() + 2);
        *to++ = '"';
        while (true) {
            const std::size_t plain = CopyPlain(text, to);
            to += plain;
            text.remove_prefix(plain);
            if (text.empty())
                break;
            // One byte may become six, "\u001f", and the rest of the text and the closing quote still need theirs.
            at = to;
            to = Room(text.size() + 6);
            text.remove_prefix(Special(text, to));
        }
        *to++ = '"';
        at = to;
    }

    /// Writes the character that begins the text, which is not plain, and gives the number of bytes that it took.
    static std::size_t Special(std::string_view text, char*& to) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x20) {
            constexpr std::string_view Digits = "0123456789abcdef";
            const std::array escape{'\\', 'u', '0', '0', Digits[byte >> 4U], Digits[byte & 0xFU]};
            to = std::ranges::copy(escape, to).out;
        } else if (byte < 0x80) {
            *to++ = '\\';
            *to++ = text[0];
        } else if (const std::size_t length = MultiByteLength(text)) {
            to = std::ranges::copy(text.substr(0, length), to).out;
            return length;
        } else {
            to = std::ranges::copy(ReplacementCharacter, to).out;
        }
        return 1;
    }

    /// Longer than what has been written, which ends at `at`; `limit` is its end.
    std::string out;
    char* at;
    char* limit;
};

} // namespace

std::string WriteJson(const Description& describe, std::size_t expectedBytes) {
    JsonWriter writer(expectedBytes);
    describe(writer);
    return writer.TakeText();
}

} // namespace Utility::Serialization
