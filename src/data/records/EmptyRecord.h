#pragma once

#include "utility/serialization/Archive.h"

namespace Kestrun {

/// Stands for a record whose contents are not stored or not wanted: it is written as `{}` and reads any object.
struct EmptyRecord {
    void Describe(Archive&) {}
};

} // namespace Kestrun
