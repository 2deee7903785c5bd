#pragma once

#include "data/rewards/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrun {

/// What a promo code is worth, and the record of the codes that have been redeemed.
class PromoCodeRewards {
public:
    /// The preference key under which earlier releases listed the used codes. It is only read.
    static constexpr std::string_view UsedCodesKey = "used_promo_codes";

    PromoCodeRewards(std::string code, RewardList rewards) : code(std::move(code)), rewards(std::move(rewards)) {}

    /// Looks a typed code up among the remotely configured ones, used or not.
    static std::optional<PromoCodeRewards> Find(std::string code);

    const RewardList& Rewards() const { return rewards; }
    /// Grants everything, records the code and saves. The caller asks `CodeUsed` first.
    void Claim() const;

    /// Letter case does not matter.
    static bool CodeUsed(std::string_view code);
    /// Stores it as it was typed. Does not save.
    static void MarkCodeUsed(std::string code);
    static std::vector<std::string> UsedCodes();

private:
    std::string code;
    RewardList rewards;
};

} // namespace Kestrun
