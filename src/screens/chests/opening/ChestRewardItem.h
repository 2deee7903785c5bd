#pragma once

#include "utility/Prelude.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class DieView;
class HeroReward;
class Reward;
class RewardView;

/// One thing that came out of a chest: a big picture with an amount, or a die's card with the shards that it gained.
class ChestRewardItem final : public Component {
public:
    /// Only currencies and hero copies have an amount here.
    void SetReward(const std::shared_ptr<const Reward>& reward);
    /// After the shards were granted. The bar runs from the price of the die's present tier, `maxShardsBeforeBefore`,
    /// to that of its next one.
    void SetDieShardsReward(int dieID, int maxShardsBefore, int maxShardsBeforeBefore, int shardsAmount);
    /// Shows a plain text.
    void InitFallback(std::string text);

    Ref<Node> fallback;
    Ref<Text> fallbackText;
    Ref<Node> rewardViewSection;
    Ref<RewardView> rewardView;
    Ref<Text> amountText;
    /// Whose cards they are; shown for hero cards only.
    Ref<Text> nameText;
    Ref<Image> rewardIcon;
    Ref<DieView> dieViewSection;
    Ref<Text> currentValText;
    Ref<Text> bonusValText;

private:
    void ShowHeroCards(const HeroReward& cards);
    void ShowAmount(std::string amount, Sprite icon);
};

} // namespace Kestrun
