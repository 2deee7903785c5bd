#pragma once

#include "utility/Namespaces.h"
#include "utility/serialization/Archive.h"

#include <string>

namespace Havlo::Ads {

/// The game's account at the ad mediation network, which has an app key for each kind of phone.
struct MediationSettings {
    static constexpr std::string_view ResourcePath = "MediationSettings";

    std::string androidAppKey;
    std::string iosAppKey;

    /// Empty on any other platform.
    std::string AppKey() const {
#if defined(__ANDROID__)
        return androidAppKey;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
        return iosAppKey;
#else
        return {};
#endif
    }

    void Describe(Archive& archive) {
        archive.Field("androidAppKey", androidAppKey);
        archive.Field("iosAppKey", iosAppKey);
    }
};

} // namespace Havlo::Ads
