#pragma once

#include "utility/serialization/Archive.h"

#include <string>

namespace Content {

/// Where the local provider of saved games keeps its files.
struct CloudSaveSettings {
    /// Within the data folder, unless it is an absolute path.
    std::string folder = "cloud";

    void Describe(Archive& archive) { archive.Field("folder", folder); }
};

} // namespace Content
