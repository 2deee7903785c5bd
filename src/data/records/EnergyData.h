#pragma once

#include "data/clock/TimerData.h"

namespace Kestrun {

/// The saved energy and the state of its refills. The rules are `EnergyManager`'s.
struct EnergyData {
    TimerData lastProduction = TimerData::FromDateTime(DateTime::UnixEpoch());
    /// The fraction of a point carried from one production to the next.
    double partial = 0;
    int energy = 0;
    /// When the free refill and the ad refill come back, and when the two daily counts start again.
    TimerData claimFree = TimerData::FromDateTime(DateTime::UnixEpoch());
    TimerData claimAd = TimerData::FromDateTime(DateTime::UnixEpoch());
    TimerData claimReset = TimerData::FromDateTime(DateTime::UnixEpoch());
    int claimAdCount = 0;
    int claimHardCount = 0;

    void Describe(Archive& archive) {
        archive.Field("lastProduction", lastProduction);
        archive.Field("partial", partial);
        archive.Field("energy", energy);
        archive.Field("claimFree", claimFree);
        archive.Field("claimAd", claimAd);
        archive.Field("claimReset", claimReset);
        archive.Field("claimAdCount", claimAdCount);
        archive.Field("claimHardCount", claimHardCount);
    }
};

} // namespace Kestrun
