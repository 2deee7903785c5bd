/*
 * Fills a reward item in one of two forms: a picture with an amount, or a die's card with its
 * shard bar. Each form switches its own section on and the other off, so an item can be filled
 * again, as happens when it was filled ahead and the chest is then tapped.
 */
#include "screens/chests/opening/ChestRewardItem.h"

#include "content/assets/AssetsShop.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/rewards/Rewards.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/cards/DieView.h"
#include "ui/rewards/RewardArt.h"
#include "ui/rewards/RewardView.h"

namespace Kestrun {

namespace {

// How far the value lies from one price to the next, kept within 0 and 1. From 20 to 50, a value
// of 35 gives 15 / 30 = 0.5, and 60 gives 1.
float ProgressBetween(int from, int to, int value) {
    // A die without a further tier has nowhere to go.
    if (from == to)
        return 1.f;
    // Turns to float before the division, which would otherwise drop the fraction.
    const auto beyondStart = [from](int shards) { return static_cast<float>(shards) - static_cast<float>(from); };
    return Clamp01(beyondStart(value) / beyondStart(to));
}

} // namespace

void ChestRewardItem::SetReward(const std::shared_ptr<const Reward>& reward) {
    rewardViewSection->SetActive(true);
    dieViewSection->SetActive(false);
    rewardView->SetUseBigCurrencyIcon(true);
    rewardView->DisableTick();
    rewardView->SetReward(reward);
    // Hidden first, as only hero cards show it again, and then only if the hero is found.
    nameText->SetActive(false);

    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get()))
        ShowAmount(std::to_string(currency->Amount()), AssetsShop::Instance().GetCurrencyIcon(currency->Type()));
    else if (const auto* hero = dynamic_cast<const HeroReward*>(reward.get()))
        ShowHeroCards(*hero);
    else
        ShowAmount({}, {});
}

void ChestRewardItem::ShowHeroCards(const HeroReward& cards) {
    ShowAmount(std::to_string(cards.Amount()), RewardArt::CopiesIcon(cards.HeroTierID()));
    if (const Ref<Hero> hero = HeroManager::Instance()->GetHero(cards.HeroID())) {
        nameText->SetText(hero->NameTranslation());
        nameText->SetActive(true);
    }
}

void ChestRewardItem::ShowAmount(std::string amount, Sprite icon) {
    amountText->SetText(std::move(amount));
    rewardIcon->SetSprite(std::move(icon));
}

void ChestRewardItem::SetDieShardsReward(int dieID, int maxShardsBefore, int maxShardsBeforeBefore, int shardsAmount) {
    const auto die = DieManager::Instance()->GetDie(dieID);
    // An unknown die leaves the item showing what it showed before.
    if (!die) {
        Log::Error("There is no die {} to show", dieID);
        return;
    }
    rewardViewSection->SetActive(false);
    dieViewSection->SetActive(true);
    // The balance already includes the gain. With 35 shards after gaining 15, the labels read 20
    // and +15, while the bar stands at 35.
    const int balance = die->ShardsBalance();
    currentValText->SetText(std::to_string(balance - shardsAmount));
    bonusValText->SetText(fmt::format("+{}", shardsAmount));
    dieViewSection->SetDie(*die, ProgressBetween(maxShardsBeforeBefore, maxShardsBefore, balance));
}

void ChestRewardItem::InitFallback(std::string text) {
    fallback->SetActive(true);
    fallbackText->SetText(std::move(text));
}

} // namespace Kestrun
