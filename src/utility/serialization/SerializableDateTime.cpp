/*
 * Stores a date-time as second-precise text, caching what a save wrote until the next read.
 */
#include "utility/serialization/SerializableDateTime.h"

#include "utility/serialization/Archive.h"

namespace Utility::Serialization {
namespace {

constexpr std::string_view Pattern = "MM/dd/yyyy HH:mm:ss";

}

std::string SerializableDateTime::ToString() const {
    return value.ToString(Pattern);
}

void SerializableDateTime::Describe(Archive& archive) {
    constexpr FieldName Key = "sv";
    if (!archive.IsReading()) {
        if (text.empty())
            text = ToString();
        archive.Field(Key, text);
        return;
    }
    std::string read = ToString();
    archive.Field(Key, read);
    // Bad text becomes the zero date-time here; the cached text then has to go, or the next save
    // would write the old date.
    value = Engine::DateTime::Parse(read, Pattern).value_or(Engine::DateTime());
    text.clear();
}

} // namespace Utility::Serialization
