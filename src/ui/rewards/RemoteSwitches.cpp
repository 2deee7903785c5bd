/*
 * Compares a remote setting once as each component is created and hides its node on a mismatch;
 * nothing here shows the node again.
 */
#include "ui/rewards/RemoteSwitches.h"

#include "content/remote/RemoteConfig.h"

namespace Kestrun {

void DiceExpElement::OnCreate() {
    if (RemoteConfig::DiceDistribution() != DiceDistribution::Old)
        SetActive(false);
}

void GlobalShardsElement::OnCreate() {
    if (RemoteConfig::DiceDistribution() != DiceDistribution::New)
        SetActive(false);
}

void AdRewardsElement::OnCreate() {
    if (!RemoteConfig::AdsRewardedEnabled())
        SetActive(false);
}

} // namespace Kestrun
