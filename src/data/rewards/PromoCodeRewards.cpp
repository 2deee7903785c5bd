/*
 * Turns a promo code into claimable rewards and tracks which codes were redeemed. `Find` builds
 * the rewards from remote configuration, and `Claim` grants them, records the code and then saves.
 * The used codes come from two places, an old preference list and the account data, which
 * `UsedCodes` merges and `MarkCodeUsed` writes back to the account data.
 */
#include "data/rewards/PromoCodeRewards.h"

#include "content/remote/RemoteConfig.h"
#include "data/rewards/Rewards.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Kestrun {

std::optional<PromoCodeRewards> PromoCodeRewards::Find(std::string code) {
    const auto listed = RemoteConfig::GetPromoCodeRewards(code);
    if (!listed)
        return std::nullopt;
    RewardList rewards;
    for (const auto& [currency, amount] : *listed)
        rewards.push_back(std::make_shared<CurrencyReward>(currency, amount, CurrencySource::Generated));
    return PromoCodeRewards(std::move(code), std::move(rewards));
}

void PromoCodeRewards::Claim() const {
    for (const auto& reward : rewards)
        reward->Claim();
    MarkCodeUsed(code);
    GameData::Save();
}

bool PromoCodeRewards::CodeUsed(std::string_view code) {
    using StringExtensions::ToUpper;
    // The argument is upper-cased once and each stored code as it is compared, so "gift5" matches
    // a stored "Gift5".
    return std::ranges::count(UsedCodes(), ToUpper(code), ToUpper) > 0;
}

void PromoCodeRewards::MarkCodeUsed(std::string code) {
    // Starts from the merged list, so the codes under the old key are copied into the account data
    // along with the new one.
    std::vector<std::string> codes = UsedCodes();
    codes.push_back(std::move(code));
    GameData::AccountData().PromoCodesData().SetUsedCodes(codes);
}

std::vector<std::string> PromoCodeRewards::UsedCodes() {
    std::vector<std::string> codes;
    const auto addNew = [&codes](const std::vector<std::string>& source) {
        for (const std::string& used : source) {
            if (!Contains(codes, used))
                codes.push_back(used);
        }
    };
    // Without the old key this adds one empty code, which does no harm and is in every save by now.
    addNew(PlayerSettings::LoadStringList(UsedCodesKey));
    addNew(GameData::AccountData().PromoCodesData().UsedCodes());
    return codes;
}

} // namespace Kestrun
