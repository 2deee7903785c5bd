#include "engine/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCode = 0x10FFFF;
constexpr unsigned BitsPerFollower = 6;
constexpr unsigned FollowerBits = 0x3F;
constexpr unsigned FollowerMark = 0x80;

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return Replacement;
        code = code << BitsPerFollower | (static_cast<unsigned char>(text.front()) & FollowerBits);
        text.remove_prefix(1);
    }
    return code <= LastCode ? code : Replacement;
}

void Append(std::string& text, char32_t code) {
    unsigned followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned leadMark = followers == 0 ? 0 : 0xFF80U >> followers;
    text += static_cast<char>(leadMark | code >> (followers * BitsPerFollower));
    while (followers-- > 0)
        text += static_cast<char>(FollowerMark | (code >> (followers * BitsPerFollower) & FollowerBits));
}

} // namespace Engine::Utf8
