#include "data/save/LegacySaveFormat.h"

#include <cstdint>

namespace Kestrun::LegacySaveFormat {
namespace {

using namespace std::string_view_literals;

/// The stream's header record (root 1, header -1, version 1.0), then the start of string object 1.
constexpr auto Opening = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"sv;
constexpr char MessageEnd = '\x0B';

/// A length is written seven bits a byte, lowest first; the eighth bit says that more follow.
constexpr unsigned BitsPerByte = 7;
constexpr unsigned MoreFollows = 1U << BitsPerByte;
constexpr unsigned MaxLengthBytes = 5;

std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (unsigned index = 0; index < MaxLengthBytes && !bytes.empty(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte % MoreFollows} << (index * BitsPerByte);
        if (byte < MoreFollows)
            return length;
    }
    return std::nullopt;
}

} // namespace

std::string Encode(std::string_view text) {
    std::string bytes(Opening);
    std::size_t length = text.size();
    for (; length >= MoreFollows; length >>= BitsPerByte)
        bytes += static_cast<char>(length % MoreFollows | MoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text) + MessageEnd;
}

std::optional<std::string> Decode(std::string_view bytes) {
    if (!bytes.starts_with(Opening) || !bytes.ends_with(MessageEnd))
        return std::nullopt;
    bytes.remove_prefix(Opening.size());
    bytes.remove_suffix(1);

    const auto length = TakeLength(bytes);
    return length == bytes.size() ? std::optional(std::string(bytes)) : std::nullopt;
}

} // namespace Kestrun::LegacySaveFormat
