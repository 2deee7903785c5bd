/*
 * Makes the decisions between battles: what to buy or upgrade, whom to send with which dice, and
 * whether to try the first unwon level or replay an earlier one. Most of it is read afresh from
 * the managers, while the defeats, the replays due and the stages worth replaying are remembered
 * here. `Learn` is what moves that memory on, so it has to follow every battle. Errands and
 * outings both go by `ChooseHero`, so upgrades go to the hero that will fight.
 */
#include "playtest/campaign/CampaignStrategy.h"

#include "content/ContentShop.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/LevelData.h"
#include "data/spells/SpellManager.h"
#include "shop/ShopManager.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <ranges>

namespace Playtest {

using namespace Kestrun;
using Chest = ContentShop::ParsedChest;

namespace {

constexpr int MostReplaysInARow = 5;
/// Replays go round so many of the latest levels that pay.
constexpr std::size_t ReplayedLevels = 5;
constexpr int SpellChargesForAHardLevel = 2;
/// A hero keeps pace with its dice at about so many tiers for each of theirs.
constexpr int HeroTiersPerDieTier = 4;

int Balance(CurrencyType currency) {
    return ShopManager::Instance()->GetBalance(currency);
}

bool IsWon(const Level& level) {
    return BattleManager::Instance()->GetLevelData(level)->IsCompleted();
}

/// The best owned die for each slot; none if one stays empty.
std::vector<const Die*> BestDice(const Hero& hero) {
    // A tier counts as much as two side upgrades: tier 3 with 4 upgrades scores 10 and beats tier
    // 2 with 5, which scores 9.
    const auto promise = [](const Die* die) { return die->NumberOfSidesUpgrades() + 2 * die->Tier(); };
    std::vector<const Die*> dice{hero.HeroDie()};
    // The first slot is skipped because the hero's own die already fills it.
    for (const auto& slot : hero.DiceSlots() | std::views::drop(1)) {
        std::vector<const Die*> fitting;
        for (const Die* die : DieManager::Instance()->UnlockedDice()) {
            if (Contains(slot.diceTypes, die->DieType()) && !Contains(dice, die))
                fitting.push_back(die);
        }
        if (fitting.empty())
            return {};
        // Slots are filled in order, each with the best die that is still free. `max` needs a list
        // that is not empty, hence the return above.
        dice.push_back(std::ranges::max(fitting, {}, promise));
    }
    return dice;
}

std::optional<Errand> RaiseHero(const Hero& hero) {
    const auto& heroes = *HeroManager::Instance();
    if (heroes.CanBuyAnyUpgrade(hero.HeroID()))
        return BuyHeroTier{hero.HeroID()};
    // The copies merged are those one tier below the card's own, so the first card has nothing to
    // be made from.
    for (const auto& card : ContentHeroes::Instance().heroCards | std::views::drop(1)) {
        if (heroes.CanMergeCopyOnTier(hero.HeroID(), card.cardTier - 1))
            return MergeCards{hero.HeroID(), card.cardTier - 1};
    }
    return {};
}

std::optional<Errand> RaiseDice() {
    for (const Die* die : DieManager::Instance()->DieList()) {
        if (die->CanUnlockNextTier())
            return ForgeDie{die->DieID()};
        for (int tier = 1; tier <= die->Tier(); ++tier) {
            for (int face = 1; face <= Die::FaceCount; ++face) {
                // The second condition keeps each face's tiers in order: a side is bought only if
                // it is the lowest still locked on its face.
                if (die->ExpBalance() >= die->TierSideUpgradeRequiredExp(tier) &&
                    die->GetLowestLockedTier(face) == tier)
                    return BuySide{die->DieID(), tier, face};
            }
        }
    }
    return {};
}

/// The chests on the shop's tabs that can help the hero or the die of its that is furthest behind.
std::vector<const Chest*> WantedChests(const Hero& hero) {
    // `min` needs at least one die, so the hero must be one whose slots can all be filled.
    const Die& weakest = *std::ranges::min(BestDice(hero), {}, &Die::Tier);
    // If the weakest die is at tier 2, the hero lags below tier 8 and from there on the die is
    // helped instead. A weakest die at its highest tier leaves only the hero to raise.
    const bool heroLags = hero.Tier() < HeroTiersPerDieTier * weakest.Tier() || weakest.IsMaxTier();
    std::vector<const Chest*> chests;
    for (const Chest& chest : ContentShop::Instance().chests) {
        if (chest.chestType != ChestType::Promo &&
            (heroLags ? chest.HasHeroReward() : Contains(chest.die_shards_reward, weakest.DieID())))
            chests.push_back(&chest);
    }
    return chests;
}

/// What is left once the hero's next tier is provided for.
int SpareGold(const Hero& hero) {
    // There is no next tier after the last, and then all gold is spare. The result is negative
    // while the next tier cannot be paid for.
    const auto* next = hero.HeroContent().GetHeroTier(hero.Tier() + 1);
    return Balance(CurrencyType::Soft) - (next ? next->softCost : 0);
}

std::optional<Errand> ChooseChest(const Hero& hero) {
    for (const Chest& chest : ContentShop::Instance().chests) {
        if (chest.IsFreeOpenable() && chest.Price().amount == 0)
            return OpenChest{chest.chestID};
    }

    const auto wanted = WantedChests(hero);
    if (wanted.empty())
        return {};
    // Keys and gems are saved for the largest chest, and gold buys the smallest.
    const Price largest = wanted.back()->Price();
    // Relies on the order of the shop's content: the last wanted chest is taken as the largest and
    // the first as the smallest.
    if (Balance(largest.currencyType) >= static_cast<int>(largest.amount))
        return OpenChest{wanted.back()->chestID};
    // A chest with a gold cost of 0 is not to be had for gold, so it is ruled out here.
    const int smallest = wanted.front()->chest_soft_cost;
    if (smallest > 0 && SpareGold(hero) >= smallest)
        return OpenChest{wanted.front()->chestID};
    return {};
}

std::optional<Errand> StockSpells(const Hero& hero) {
    auto& spells = *SpellManager::Instance();
    int charges = 0;
    // Only charges of premium spells count, so a stock of others does not hold back a purchase.
    for (const auto& spell : spells.SpellList())
        charges += spell->IsPremium() ? spell->Charges() : 0;
    if (charges < SpellChargesForAHardLevel && SpareGold(hero) >= spells.RandomRareSpellSoftCost())
        return BuyRareSpell{};
    return {};
}

} // namespace

const Level* CampaignStrategy::Frontier() {
    for (const Level* level : AllLevels()) {
        if (!IsWon(*level))
            return level;
    }
    return nullptr;
}

std::optional<Errand> CampaignStrategy::ChooseErrand() const {
    if (!habits.upgrades)
        return {};
    const Hero& hero = ChooseHero();
    if (auto errand = RaiseHero(hero))
        return errand;
    if (auto errand = RaiseDice())
        return errand;
    // Spells are bought only right before another attempt at a level that was lost, not while
    // replays are still due.
    if (auto errand = StockSpells(hero); errand && defeatsAtFrontier > 0 && replaysDue == 0)
        return errand;
    return ChooseChest(hero);
}

Outing CampaignStrategy::ChooseOuting() const {
    const Hero& hero = ChooseHero();
    Outing outing{.stage = ChooseStage(), .hero = hero.HeroID()};
    for (const Die* die : BestDice(hero))
        outing.dice.push_back(die->DieID());
    return outing;
}

void CampaignStrategy::Learn(const Outing& outing, const BattleReport& report) {
    // The stage is taken out first and put back only if its challenge was met, so it never appears
    // twice and leaves once it stops paying.
    std::erase(payingStages, outing.stage);
    if (report.challengeMet)
        payingStages.push_back(outing.stage);
    if (payingStages.size() < ReplayedLevels)
        RecallEasyLevels();
    // `ChooseStage` counts back from the end, so the latest stages have to stand last.
    std::ranges::sort(payingStages);

    // A replay uses up one that was due and returns early, so its result leaves the count of
    // defeats alone.
    if (replaysDue > 0) {
        --replaysDue;
        ++replaysMade;
        return;
    }
    defeatsAtFrontier = report.IsWon() ? 0 : defeatsAtFrontier + 1;
    // The first defeat in a row asks for 2 replays, the second for 4, and from the third on the
    // limit of 5 holds. A victory asks for none.
    replaysDue = std::min(2 * defeatsAtFrontier, MostReplaysInARow);
}

void CampaignStrategy::RecallEasyLevels() {
    for (const Level* level : AllLevels()) {
        const int stage = StageOf(*level);
        if (level->challengeID == LevelChallengeID::Victory && IsWon(*level) && !Contains(payingStages, stage))
            payingStages.push_back(stage);
    }
}

const Hero& CampaignStrategy::ChooseHero() const {
    const auto& heroes = *HeroManager::Instance();
    const Hero& favourite = *heroes.GetHero(habits.favourite);
    // The favourite is used only once it is unlocked and every slot can be filled. Until then the
    // first hero in the list stands in.
    return favourite.IsUnlocked() && !BestDice(favourite).empty() ? favourite : *heroes.HeroList().front();
}

int CampaignStrategy::ChooseStage() const {
    if (replaysDue == 0 || payingStages.empty())
        return StageOf(Required(Frontier(), "level left to win"));
    // Walks back from the latest stage and starts over after five. With stages 2, 4, 5, 7, 8, 9
    // and 6 replays made, 6 % 5 = 1 picks stage 8. The test for an empty list above also keeps the
    // divisor from being 0.
    const std::size_t back = replaysMade % std::min(ReplayedLevels, payingStages.size());
    return payingStages[payingStages.size() - 1 - back];
}

} // namespace Playtest
