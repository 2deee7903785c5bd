#pragma once

#include "utility/serialization/Archive.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Utility::Serialization {

enum class ReadMode {
    /// For saves and remote documents: unknown members are ignored, null counts as absent, and an enumeration may be
    /// any number.
    Lenient,
    /// For files written by hand: an unknown member is a mistake, and enumerations go by name.
    Strict,
    /// Strict, for one of the files that make up a table: its outermost lists add to those read before.
    StrictAppend,
};

/// How reading went. Each error names its place, as in `doors[2](id=7).state: "Open" is not a known name`.
struct [[nodiscard]] ReadResult {
    std::vector<std::string> errors;

    explicit operator bool() const { return errors.empty(); }
    /// The errors, one a line.
    std::string Message() const;
};

using Description = std::function<void(Archive&)>;

/// With room made at once for a text of about `expectedBytes`, which spares a long one its growing.
std::string WriteJson(const Description& describe, std::size_t expectedBytes = 0);
ReadResult ReadJson(std::string_view text, ReadMode mode, const Description& describe);

/// Compact JSON, with enumerations as numbers. It cannot fail: bytes that are not UTF-8 become U+FFFD, and a number
/// that is not finite becomes null.
template <class T>
std::string ToJson(const T& value, std::size_t expectedBytes = 0) {
    // One Describe serves both directions, so it cannot be const; it changes nothing while writing.
    return WriteJson([&value](Archive& archive) { archive.Value(const_cast<T&>(value)); }, expectedBytes);
}

/// Reads onto `value`, which keeps whatever the text leaves out. Bad text never throws. After a failure `value` may
/// be partly overwritten: read onto a fresh object or a copy where that matters.
template <class T>
ReadResult FromJson(std::string_view text, T& value, ReadMode mode = ReadMode::Lenient) {
    return ReadJson(text, mode, [&value](Archive& archive) { archive.Value(value); });
}

} // namespace Utility::Serialization
