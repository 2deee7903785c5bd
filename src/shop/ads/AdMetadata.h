#pragma once

#include "utility/EnumNames.h"
#include "utility/Namespaces.h"
#include "utility/serialization/Archive.h"

#include <string>
#include <vector>

namespace Havlo::Ads {

enum class AdType { Interstitial, Rewarded };

constexpr auto EnumNames(AdType) {
    using enum AdType;
    return NameTable<AdType>({{Interstitial, "Interstitial"}, {Rewarded, "Rewarded"}});
}

namespace AdTypeExtensions {
/// A remote document may name kinds that this version does not know.
constexpr bool IsVideoAd(AdType type) {
    return type <= AdType::Rewarded;
}
} // namespace AdTypeExtensions

/// One placement: a spot in the game at which an ad is shown. Placements are told apart by their id.
struct AdMetadata {
    struct KvPString {
        std::string key;
        std::string value;

        void Describe(Archive& archive);
    };

    struct KvPTextAsset {
        std::string key;
        std::string text;
        /// The name of a text resource.
        std::string textAsset;

        void Describe(Archive& archive);
    };

    /// Also its name at the ad network.
    std::string id;
    AdType type = AdType::Interstitial;
    /// Further settings, for clients that want them.
    std::vector<KvPString> extrasString;
    std::vector<KvPTextAsset> extrasTextAsset;

    void Describe(Archive& archive);
};

/// Tells authoring tools of a key that a client looks for among a placement's extras.
struct AdPredefinedExtraAttribute {
    std::string key;
    bool useTextAsset = false;
    bool multiline = false;
};

/// These take the outcome of a lookup: no placement has no ad, and shows nothing.
namespace AdMetadataExtensions {
bool IsAdAvailable(const AdMetadata* ad);
void ShowAd(const AdMetadata* ad);
} // namespace AdMetadataExtensions

} // namespace Havlo::Ads
