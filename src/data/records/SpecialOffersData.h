#pragma once

#include "content/enums/CharacterEnums.h"
#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"
#include "utility/serialization/SerializableDateTime.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Kestrun {

/// The saved state of one special offer. Its times are those of the device's clock.
struct SpecialOfferState {
    static constexpr int NoDie = -1;

    SpecialOfferState() = default;
    explicit SpecialOfferState(std::string id) : id(std::move(id)) {}

    std::string id;
    /// How many times.
    int bought = 0;
    /// The Unix epoch while the offer is not showing.
    SerializableDateTime appeared = DateTime::UnixEpoch();
    /// The heroes and dice drawn for the offer when it showed up.
    std::vector<HeroID> hero;
    int dieA = NoDie;
    int dieB = NoDie;

    void Describe(Archive& archive);
};

/// The saved state of the starter pack, whose `id` stays empty.
struct StarterPackState : SpecialOfferState {
    /// The countdown ran out with the pack unbought, so it gets one last showing.
    bool isLastDisplay = false;
    /// Bought, or declined at its last showing.
    bool isEnd = false;

    void Describe(Archive& archive);
};

/// When an offer trigger last fired: the earliest date if it never did, the Unix epoch after a reset of its cooldown.
struct OfferTriggerState {
    OfferTriggerState() = default;
    explicit OfferTriggerState(std::string id) : id(std::move(id)) {}

    std::string id;
    SerializableDateTime lastTrigger;

    void Describe(Archive& archive);
};

/// The saved state of all special offers and their triggers. Records of rows that no longer exist stay untouched.
struct SpecialOffersData {
    std::deque<SpecialOfferState> offers;
    std::deque<OfferTriggerState> triggers;
    StarterPackState starterPack;

    /// These append the record when it is missing. It keeps its address for the whole run.
    SpecialOfferState& GetOfferState(const std::string& id);
    OfferTriggerState& GetTriggerState(const std::string& id);

    void Describe(Archive& archive);
};

} // namespace Kestrun
