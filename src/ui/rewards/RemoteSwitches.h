#pragma once

#include "utility/Prelude.h"

// Each hides its node if the remote configuration has no use for it. It looks once, when it is created.
namespace Kestrun {

/// Belongs to the old dice distribution.
class DiceExpElement final : public Component {
    void OnCreate() override;
};

/// Belongs to the new dice distribution.
class GlobalShardsElement final : public Component {
    void OnCreate() override;
};

/// Needs rewarded ads.
class AdRewardsElement final : public Component {
    void OnCreate() override;
};

} // namespace Kestrun
