#include "utility/serialization/Json.h"

#include <cmath>
#include <iterator>

namespace Utility::Serialization {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsPlain(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte < 0x80 && character != '"' && character != '\\';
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

/// Writes straight into a text. The whole save is written at every change, too often to build a tree first.
class JsonWriter final : public Archive {
public:
    explicit JsonWriter(std::size_t expectedBytes) { out.reserve(expectedBytes); }

    bool IsReading() const override { return false; }
    void Fail(std::string_view) override {}

    std::string TakeText() { return std::move(out); }

private:
    void Scalar(bool& value) override { out += value ? "true" : "false"; }
    void Scalar(std::int64_t& value) override { Integer(value); }
    void Scalar(float& value) override { Real(value); }
    void Scalar(double& value) override { Real(value); }
    void Scalar(std::string& value) override { Quoted(value); }
    void Enum(int& number, NameParser) override { Integer(number); }

    bool Presence(bool present) override {
        if (!present)
            out += "null";
        return present;
    }

    bool BeginObject() override {
        out += '{';
        return true;
    }
    void EndObject() override { out += '}'; }

    bool BeginField(std::string_view name, bool) override {
        if (out.back() != '{')
            out += ',';
        Quoted(name);
        out += ':';
        return true;
    }

    std::optional<ItemRange> BeginList(std::size_t size) override {
        out += '[';
        return ItemRange{0, size};
    }
    void EndList() override { out += ']'; }

    void BeginItem(std::size_t index) override {
        if (index > 0)
            out += ',';
    }

    void Integer(std::int64_t value) {
        const fmt::format_int digits(value);
        out.append(digits.data(), digits.size());
    }

    void Real(std::floating_point auto value) {
        if (Presence(std::isfinite(value)))
            fmt::format_to(std::back_inserter(out), "{}", value);
    }

    void Quoted(std::string_view text) {
        out += '"';
        while (!text.empty()) {
            const auto plain = static_cast<std::size_t>(std::ranges::find_if_not(text, IsPlain) - text.begin());
            out += text.substr(0, plain);
            text.remove_prefix(plain);
            if (!text.empty())
                text.remove_prefix(Special(text));
        }
        out += '"';
    }

    /// Writes the character that begins the text, and gives the number of bytes that it took.
    std::size_t Special(std::string_view text) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x20) {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", byte);
        } else if (byte < 0x80) {
            out += {'\\', text[0]};
        } else if (const std::size_t length = MultiByteLength(text)) {
            out += text.substr(0, length);
            return length;
        } else {
            out += ReplacementCharacter;
        }
        return 1;
    }

    std::string out;
};

} // namespace

std::string WriteJson(const Description& describe, std::size_t expectedBytes) {
    JsonWriter writer(expectedBytes);
    describe(writer);
    return writer.TakeText();
}

} // namespace Utility::Serialization
