/*
 * Reads and writes placements through an Archive, and passes questions and shows for a placement
 * on to the ad client.
 */
#include "shop/ads/AdMetadata.h"

#include "shop/ads/AdSystem.h"

namespace Havlo::Ads {

void AdMetadata::KvPString::Describe(Archive& archive) {
    // The quoted names belong to the stored data, so renaming one breaks existing documents.
    archive.Field("Key", key);
    archive.Field("Value", value);
}

void AdMetadata::KvPTextAsset::Describe(Archive& archive) {
    archive.Field("Key", key);
    archive.Field("Text", text);
    archive.Field("TextAsset", textAsset);
}

void AdMetadata::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("type", type);
    archive.Field("extrasString", extrasString);
    archive.Field("extrasTextAsset", extrasTextAsset);
}

namespace {

// False for a null placement, an unknown kind of ad, or while there is no client. Both functions
// below rely on this before they dereference either pointer.
bool CanBeShown(const AdMetadata* ad) {
    return ad && AdTypeExtensions::IsVideoAd(ad->type) && AdSystem::Client();
}

} // namespace

bool AdMetadataExtensions::IsAdAvailable(const AdMetadata* ad) {
    return CanBeShown(ad) && AdSystem::Client()->IsVideoAdAvailable(ad->id);
}

void AdMetadataExtensions::ShowAd(const AdMetadata* ad) {
    if (CanBeShown(ad))
        AdSystem::Client()->ShowVideoAd(ad->id);
}

} // namespace Havlo::Ads
