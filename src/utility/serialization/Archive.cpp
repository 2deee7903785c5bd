/*
 * Gives an archive its default steps, building each compound call from the Begin, End and scalar
 * calls that a reader or a writer supplies. A derived archive may override a compound call with a
 * shorter path and fall back on these for the rest. Single values go through a wider or textual
 * stand-by, which is checked before it reaches the caller's variable.
 */
#include "utility/serialization/Archive.h"

#include "engine/base/Parsing.h"

namespace Utility::Serialization {
namespace {

std::string ColorText(const Engine::Color& color) {
    // Clamping keeps each channel within 0 to 255, and so to two hex digits: 1.5 gives FF and -1
    // gives 00.
    const auto byte = [](float channel) { return Engine::RoundToInt(Engine::Clamp01(channel) * 255.f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

void Archive::IntScalar(int& value) {
    // Starts from the present value, so that a `Scalar` that fails and leaves it alone passes the
    // range check and adds no second error. A read 3000000000 fails here and leaves the int as it
    // was.
    std::int64_t wide = value;
    Scalar(wide);
    if (!std::in_range<int>(wide))
        Fail("the number is too large");
    else if (IsReading())
        value = static_cast<int>(wide);
}

// A template can be defined here, outside the header, because only the overloads below instantiate
// it.
template <class T>
void Archive::FieldInSteps(FieldName name, T& value) {
    if (BeginField(name, false)) {
        Value(value);
        EndField();
    }
}

void Archive::PlainField(FieldName name, bool& value) {
    FieldInSteps(name, value);
}

void Archive::PlainField(FieldName name, int& value) {
    FieldInSteps(name, value);
}

void Archive::PlainField(FieldName name, std::int64_t& value) {
    FieldInSteps(name, value);
}

void Archive::PlainField(FieldName name, float& value) {
    FieldInSteps(name, value);
}

void Archive::PlainField(FieldName name, double& value) {
    FieldInSteps(name, value);
}

void Archive::PlainField(FieldName name, std::string& value) {
    FieldInSteps(name, value);
}

bool Archive::EnumField(FieldName name, int& number, NameParser parse) {
    if (!BeginField(name, false))
        return false;
    EnumValue(number, parse);
    EndField();
    // True even if the value was refused: a `number` left untouched is still the caller's own, so
    // storing it back changes nothing.
    return IsReading();
}

bool Archive::BeginRecordField(FieldName name) {
    if (!BeginField(name, false))
        return false;
    if (BeginObject())
        return true;
    // The caller makes no End call after a false, so the field already begun must be closed here.
    EndField();
    return false;
}

void Archive::EndRecordField() {
    EndObject();
    EndField();
}

bool Archive::BeginRecordItem(std::size_t index) {
    BeginItem(index);
    if (BeginObject())
        return true;
    EndItem();
    return false;
}

void Archive::EndRecordItem() {
    EndObject();
    EndItem();
}

std::optional<Archive::ItemRange> Archive::BeginListField(FieldName name, std::size_t size) {
    if (!BeginField(name, false))
        return std::nullopt;
    const std::optional<ItemRange> range = BeginList(size);
    if (!range)
        EndField();
    return range;
}

void Archive::EndListField() {
    EndList();
    EndField();
}

void Archive::Value(Engine::Color& color) {
    // Holds the present colour until `Scalar` replaces it, so a value that is not a text is
    // reported once and not again as a bad colour.
    std::string text = ColorText(color);
    Scalar(text);
    if (!IsReading())
        return;
    if (const auto parsed = Engine::ParseHexColor(text))
        color = *parsed;
    else
        Fail(R"(expected a colour, "#RRGGBB" or "#RRGGBBAA")");
}

} // namespace Utility::Serialization
