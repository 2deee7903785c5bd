/*
 * Finds offer and trigger records by their string id and describes them for the archive. Both
 * lookups append a fresh record for an unknown id, so even a question can add to the save. The
 * starter pack is a single member and needs no lookup.
 */
#include "data/records/SpecialOffersData.h"

#include "data/records/FindOrAdd.h"

namespace Kestrun {

void SpecialOfferState::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("bought", bought);
    archive.Field("appeared", appeared);
    archive.Field("hero", hero);
    archive.Field("dieA", dieA);
    archive.Field("dieB", dieB);
}

void StarterPackState::Describe(Archive& archive) {
    // Describe is not virtual and this one hides the base's, so the shared fields are stored only
    // through this explicit call.
    SpecialOfferState::Describe(archive);
    archive.Field("isLastDisplay", isLastDisplay);
    archive.Field("isEnd", isEnd);
}

void OfferTriggerState::Describe(Archive& archive) {
    archive.Field("id", id);
    archive.Field("lastTrigger", lastTrigger);
}

SpecialOfferState& SpecialOffersData::GetOfferState(const std::string& id) {
    return FindOrAdd(offers, id, &SpecialOfferState::id);
}

OfferTriggerState& SpecialOffersData::GetTriggerState(const std::string& id) {
    return FindOrAdd(triggers, id, &OfferTriggerState::id);
}

void SpecialOffersData::Describe(Archive& archive) {
    archive.Field("offers", offers);
    archive.Field("triggers", triggers);
    archive.Field("starterPack", starterPack);
}

} // namespace Kestrun
