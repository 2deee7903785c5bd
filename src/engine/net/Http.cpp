/*
 * Judges whether a response succeeded and looks up its headers without regard to case.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

namespace Engine {

bool HttpResponse::IsSuccess() const {
    return error.empty() && status >= 200 && status < 300;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Taking `unsigned char` matters: `std::tolower` is undefined for negative values, which a
    // plain `char` may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto header = std::ranges::find_if(
        headers, [&](const HttpHeader& each) { return std::ranges::equal(each.name, name, {}, lower, lower); });
    return header == headers.end() ? std::nullopt : std::optional(header->value);
}

} // namespace Engine
