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
    std::string text = ToString();
    archive.Field("sv", text);
    if (archive.IsReading())
        value = Engine::DateTime::Parse(text, Pattern).value_or(Engine::DateTime());
}

} // namespace Utility::Serialization
