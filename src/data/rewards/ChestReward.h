#pragma once

#include "content/ContentShop.h"
#include "content/enums/CurrencyType.h"
#include "data/CurrencySource.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrun {

/// What came out of a chest. It has all been granted by the time anyone sees it.
class ChestReward {
public:
    static constexpr int NoDie = -1;

    struct HeroRewardData {
        int heroID = 0;
        int duplicateTier = 0;
        int amount = 0;

        bool operator==(const HeroRewardData&) const = default;
    };

    /// Rolls the chest and grants its contents; paying for it is the caller's business. The result of a tutorial chest
    /// is also kept in the save.
    static std::shared_ptr<ChestReward> Open(const ContentShop::ParsedChest& chest, CurrencySource source);

    /// An empty one, which is how a stored one reads back.
    ChestReward() = default;

    /// Grants everything once more, as the reward for an ad. The window offers it only once.
    void Double();
    bool IsDouble() const { return isDouble; }

    int SoftReward() const { return softReward.value_or(0); }
    int HardReward() const { return hardReward.value_or(0); }
    /// The die that got shards, or `NoDie`.
    int DieReward() const { return dieReward; }
    int DieAmount() const { return dieAmount; }
    /// The prices of that die's next and present tier, for its shard bar.
    int MaxShardsBefore() const { return maxShardsBefore; }
    int MaxShardsBeforeBefore() const { return maxShardsBeforeBefore; }
    /// The rolled copies first, then the chest's extra ones.
    const std::vector<HeroRewardData>& HeroReward() const { return heroReward; }

private:
    void GrantDieShards(const ContentShop::ParsedChest& chest);
    void GrantHeroCopies(const ContentShop::ParsedChest& chest);

    std::optional<int> softReward;
    std::optional<int> hardReward;
    int dieReward = NoDie;
    int dieAmount = 0;
    int maxShardsBefore = 0;
    int maxShardsBeforeBefore = 0;
    bool isDouble = false;
    std::vector<HeroRewardData> heroReward;
};

} // namespace Kestrun
