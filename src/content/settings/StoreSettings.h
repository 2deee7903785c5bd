#pragma once

#include "utility/serialization/Archive.h"

#include <string>

namespace Content {

/// Where the game is published.
struct StoreSettings {
    /// The game's page in the platform's store, to which the rating prompt leads.
    std::string storePageUrl;

    void Describe(Archive& archive) { archive.Field("storePageUrl", storePageUrl); }
};

} // namespace Content
