/*
 * Builds the matching kind of reward from a content text and a separate amount. The first item of
 * the text picks the kind, and the following ones give the id, name or tier it needs. The two
 * level helpers feed the level's own text and amount through `Parse`, so its exceptions reach
 * their callers.
 */
#include "data/rewards/Reward.h"

#include "data/rewards/Rewards.h"
#include "utility/text/StringExtensions.h"

#include <stdexcept>

namespace Kestrun {

std::shared_ptr<Reward> Reward::Parse(std::string_view rewardString, int rewardAmount) {
    using namespace StringExtensions;
    const std::vector<std::string> items = Split(rewardString);
    // Guards each access: "hero;NAME" throws at index 2 and yields no half-filled reward.
    const auto item = [&](std::size_t index) -> std::string_view {
        if (index >= items.size())
            throw std::invalid_argument(fmt::format("The reward \"{}\" is incomplete.", rewardString));
        return items[index];
    };
    const auto currency = [&](CurrencyType type) {
        return std::make_shared<CurrencyReward>(type, rewardAmount, CurrencySource::Generated);
    };

    const std::string_view type = item(0);
    if (type == "soft")
        return currency(CurrencyType::Soft);
    if (type == "hard")
        return currency(CurrencyType::Hard);
    if (type == "key")
        return currency(CurrencyType::Key);
    // "dieshards;7" with an amount of 50 gives die 7 fifty shards; the 0 is its experience, which
    // the text cannot express.
    if (type == "dieshards")
        return std::make_shared<DieShardsReward>(ParseInt(item(1)), rewardAmount, 0);
    if (type == "spell")
        return std::make_shared<SpellReward>(ParseInt(item(1)), rewardAmount);
    if (type == "hero")
        return std::make_shared<HeroReward>(ToEnum<HeroID>(item(1)), ToInt(item(2)), rewardAmount);
    if (type == "consumable")
        return std::make_shared<ConsumableReward>(ToInt(item(1)), rewardAmount);
    throw std::invalid_argument(fmt::format("Reward type not supported: {}", type));
}

std::shared_ptr<Reward> Reward::FirstWinReward(const ContentWorld::ParsedLevel& level) {
    return Parse(level.firstReward, level.firstRewardAmount);
}

std::shared_ptr<Reward> Reward::ChallengeReward(const ContentWorld::ParsedLevel& level) {
    return Parse(level.challengeReward, level.challengeRewardAmount);
}

} // namespace Kestrun
