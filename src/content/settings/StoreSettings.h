#pragma once

#include "utility/serialization/Archive.h"

#include <string>

namespace Content {

/// Where the game is published.
struct StoreSettings {
    /// The game's page in the platform's store, to which the rating prompt leads. Without one there is no prompt.
    std::string storePageUrl;
    /// Where the players meet. Without one the settings have no community button.
    std::string communityUrl;

    void Describe(Archive& archive) {
        archive.Field("storePageUrl", storePageUrl);
        archive.Field("communityUrl", communityUrl);
    }
};

} // namespace Content
