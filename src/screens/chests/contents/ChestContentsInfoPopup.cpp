/*
 * Turns the reward lists of a chest into sections of odds. Init fills the popup for the first
 * chest, and each later selection in the pager comes back through SetContent, which empties and
 * refills every section. The clearing keeps a fixed number of leading children, which must match
 * what the layout puts there. Odds of dice come from relative weights, those of heroes from a
 * tier's percentage shared among them.
 */
#include "screens/chests/contents/ChestContentsInfoPopup.h"

#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/contents/ChanceBlock.h"
#include "screens/chests/contents/ChestSelector.h"
#include "screens/chests/contents/DropRateView.h"
#include "ui/windows/WindowController.h"
#include "utility/scene/TransformExtensions.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Kestrun {

namespace {

using Chest = ContentShop::ParsedChest;
using TransformExtensions::DestroyAllChildren;

constexpr float Hundred = 100.f;
/// A die that weighs more is marked as a greater chance.
constexpr int OrdinaryWeight = 1;

// Promo and tutorial chests are left out of the pager. The pointers lead to the shop's own rows,
// not to copies, so they hold only as long as those rows stay in place.
std::vector<const Chest*> ChestsOfTheShop() {
    std::vector<const Chest*> chests;
    for (const Chest& chest : ContentShop::Instance().chests) {
        if (chest.chestType != ChestType::Promo && chest.chestType != ChestType::Tutorial)
            chests.push_back(&chest);
    }
    return chests;
}

/// The tier's percentage spread evenly over the heroes, to two decimals; a half goes to the even neighbour.
float ChanceOfEachHero(int tierChance, std::size_t heroCount) {
    // A tier chance of 10 over 3 heroes gives 333.33 hundredths, rounded to 333 and shown as 3.33,
    // so the shown chances need not add up to the tier's. A chance of 1 over 8 heroes gives 12.5
    // hundredths and ends as 0.12.
    const float hundredths = static_cast<float>(tierChance) / static_cast<float>(heroCount) * Hundred;
    return static_cast<float>(RoundToInt(hundredths)) / Hundred;
}

} // namespace

void WindowController::ShowChestContentsInfo(const ContentShop::ParsedChest& selectedChest) {
    Make(chestContentsInfoPopup).Init(selectedChest);
}

void ChestContentsInfoPopup::Init(const Chest& selectedChest) {
    // The first chest is filled in directly, because the subscription below starts only after
    // SetObjects and would miss a selection made in there.
    SetContent(selectedChest);
    // By id, since the shop may hand in a copy of the row.
    chestSelector->SetObjects(ChestsOfTheShop(), ContentShop::Instance().GetChest(selectedChest.chestID));
    lifetimeSubscriptions +=
        chestSelector->OnObjectSelected.Subscribe([this](const Chest* chest) { SetContent(*chest); });
    TryToOpenWindow();
}

void ChestContentsInfoPopup::SetContent(const Chest& chest) {
    title->SetText(Translate(chest.nameTranslationID));
    ListDice(chest);
    ListHeroes(chest);
    ListCurrencies(chest);
    ShowSections(chest);
    // Comes last, once the tiles are in place and the unused sections are hidden, since both
    // change the height of the column.
    Layout::RebuildNow(GetNode());
}

// Dice at their highest tier are counted too, although the roll leaves them out.
void ChestContentsInfoPopup::ListDice(const Chest& chest) {
    // Keeps the heading. The clearing stands before the early return, so that a chest without dice
    // does not show the tiles of the one before it.
    DestroyAllChildren(*diceSection, 1);
    const auto& dice = chest.die_shards_reward;
    const auto& weights = chest.die_shards_reward_chance;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f,
                                        [](float sum, int weight) { return sum + static_cast<float>(weight); });
    // The total is a divisor below, so weights that add up to nothing must not get past here.
    if (!chest.HasDieShardReward() || total <= 0.f)
        return;

    // The set yields each distinct weight once, the largest first, so equally likely dice share a
    // block. Weights 3, 1, 1 add up to 5 and give a marked block of 60% with one tile, then one of
    // 20% with two; the 20% holds for each die, not for the pair.
    for (const int weight : std::set<int, std::greater<>>(weights.begin(), weights.end())) {
        ChanceBlock& block = percentSectionPrefab.Instantiate(*diceSection);
        block.label->SetPercent(static_cast<float>(weight) / total * Hundred, weight > OrdinaryWeight);
        // Dice and weights pair up by index; the shorter list sets the end, so neither is read
        // past its last entry.
        for (std::size_t index = 0; index < std::min(dice.size(), weights.size()); ++index) {
            if (weights[index] == weight)
                dropRateViewPrefab.Instantiate(*block.grid).SetShards(dice[index], chest.die_shards_amount);
        }
    }
}

void ChestContentsInfoPopup::ListHeroes(const Chest& chest) {
    DestroyAllChildren(*heroesSection, 1);
    const auto& amounts = chest.hero_reward_amount;
    // The first and last amounts are read below, so there must be at least one. With just one,
    // both ends of the range are the same.
    if (!chest.HasHeroReward() || amounts.empty())
        return;

    const auto& tiers = chest.hero_tier_reward;
    const auto& chances = chest.hero_tier_reward_chance;
    // Unlike the dice, tiers keep the order of the data and are not merged when their chances are
    // equal. Each tier gets a block that lists all the heroes again, at that tier.
    for (std::size_t index = 0; index < std::min(tiers.size(), chances.size()); ++index) {
        ChanceBlock& block = percentSectionPrefab.Instantiate(*heroesSection);
        block.label->SetPercent(ChanceOfEachHero(chances[index], chest.hero_reward.size()), false);
        for (const int heroID : chest.hero_reward)
            dropRateViewPrefab.Instantiate(*block.grid).SetHero(heroID, tiers[index], amounts.front(), amounts.back());
    }
}

void ChestContentsInfoPopup::ListCurrencies(const Chest& chest) {
    // Keeps two children, the heading and the ground behind the tiles.
    DestroyAllChildren(*currenciesSection, 2);
    // Reads both ends of the range, so it must not be called with an empty one; each call stands
    // behind the check for its currency.
    const auto list = [this](CurrencyType currency, const std::vector<int>& range) {
        dropRateViewPrefab.Instantiate(*currenciesSection).SetCurrencyRange(currency, range.front(), range.back());
    };
    if (chest.HasSoftReward())
        list(CurrencyType::Soft, chest.soft_reward);
    if (chest.HasHardReward())
        list(CurrencyType::Hard, chest.hard_reward);
}

void ChestContentsInfoPopup::ShowSections(const Chest& chest) {
    const bool dice = chest.HasDieShardReward();
    const bool heroes = chest.HasHeroReward();
    const bool currencies = chest.HasSoftReward() || chest.HasHardReward();
    diceSection->SetActive(dice);
    heroesSection->SetActive(heroes);
    currenciesSection->SetActive(currencies);
    // A divider needs something on both sides. Dice and currencies without heroes show the first
    // one only; heroes and currencies without dice show only the second.
    dividers[0]->SetActive(dice && (heroes || currencies));
    dividers[1]->SetActive(heroes && currencies);
}

} // namespace Kestrun
