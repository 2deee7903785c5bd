/*
 * Plays a campaign on a new save without any screen, by calling the managers and fighting the
 * battles by their rules. `PlayTutorials` alternates between levels, which `PlayUntilWon` repeats
 * until a victory, and the lessons that hand out what the next levels use. Each battle passes
 * through the private `Play`, which selects the outing, sees to the energy, fights and lets time
 * go by.
 */
#include "playtest/campaign/RulesOnlyCampaign.h"

#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "playtest/hands/Failure.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

constexpr HeroID FirstHero = HeroID::sir_ralf;
constexpr int OathBlade = 1;
constexpr int TowerShield = 102;
constexpr int Longsword = 103;
constexpr int RowanStaff = 301;
constexpr int MostTutorialAttempts = 10;
/// About what a person takes, with the menus in between.
constexpr double SecondsPerTurn = 20;

// Buys tier after tier until the hero stands at tier 5, and credits just what is lacking before
// each purchase. With a cost of 300 and a balance of 120 it credits 180; with a balance of 500 the
// difference of -200 becomes 0.
void TakeHeroLesson() {
    constexpr int LessonTier = 5;
    HeroManager::Instance()->CreateHero(FirstHero, 1, 6);
    HeroManager::Instance()->CreateHero(FirstHero, 2, 1);

    auto& shop = *ShopManager::Instance();
    const Hero& hero = *HeroManager::Instance()->GetHero(FirstHero);
    while (hero.Tier() < LessonTier) {
        const int missing =
            hero.HeroContent().GetHeroTier(hero.Tier() + 1)->softCost - shop.GetBalance(CurrencyType::Soft);
        shop.CreditBalance(CurrencyType::Soft, std::max(0, missing), CurrencySource::Generated);
        RunErrandDirectly(BuyHeroTier{FirstHero});
    }
}

void TakeDiceLesson() {
    auto& dice = *DieManager::Instance();
    dice.AddDieShards(OathBlade, 38);
    RunErrandDirectly(ForgeDie{OathBlade});
    Die& die = *dice.GetDie(OathBlade);
    // Upgrades face 1 on tiers 1 and 2 at a price of 0, without the checks that a `BuySide` errand
    // makes.
    for (const int tier : {1, 2})
        dice.UpgradeSide(die, *die.GetDieSide(tier, 1), 0);
}

void TakeTowerShield() {
    auto& dice = *DieManager::Instance();
    dice.UnlockDie(TowerShield);
    dice.AddDieShards(TowerShield, dice.GetDie(TowerShield)->TierRequiredShards(1));
}

} // namespace

RulesOnlyCampaign::RulesOnlyCampaign(std::uint64_t seed, const std::filesystem::path& savedIn)
    : game(RulesOnlyGame::Save::New, savedIn) {
    // The game is already built at this point, so the seed governs the random numbers from here
    // on.
    Random::SetSource(std::make_unique<SeededRandom>(seed));
}

// Returns one list of battles for each level, and each list ends with the victory. The order
// matters: the hero is unlocked before the first battle, and the shield is given before level 5,
// whose dice include it.
std::vector<std::vector<BattleReport>> RulesOnlyCampaign::PlayTutorials() {
    std::vector<std::vector<BattleReport>> levels;
    HeroManager::Instance()->UnlockHero(FirstHero);
    levels.push_back(PlayUntilWon(1, {OathBlade, Longsword}, {.noSpells = true, .noStamina = true}));
    TakeHeroLesson();
    levels.push_back(PlayUntilWon(2, {OathBlade, Longsword}, {.noSpells = true, .noStamina = true}));
    TakeDiceLesson();
    for (const int stage : {3, 4})
        levels.push_back(PlayUntilWon(stage, {OathBlade, Longsword}, {.noSpells = false, .noStamina = true}));
    TakeTowerShield();
    levels.push_back(PlayUntilWon(5, {OathBlade, TowerShield, RowanStaff}, {}));
    return levels;
}

BattleReport RulesOnlyCampaign::Play(const Outing& outing, RulesOnlyGame::Restrictions restrictions) {
    outing.Select();
    // Waits at most once, for as long as the energy takes to fill up. If the battle still cannot
    // start, more waiting would not help, so it throws instead of looping.
    if (!BattleManager::Instance()->CanStartBattle())
        game.PassTime(EnergyManager::TimeTillMax());
    if (!BattleManager::Instance()->CanStartBattle())
        throw Failure("No amount of waiting pays for {}", outing.ToString());
    EnergyManager::PayForLevel(LevelAt(outing.stage));

    const BattleReport report = game.PlaySelectedBattle(restrictions);
    // A battle of 9 turns moves the clock on by 180 seconds.
    game.PassTime(TimeSpan::FromSeconds(SecondsPerTurn * report.turns));
    return report;
}

// Anything but a victory counts as a failed attempt, and after the tenth it throws.
std::vector<BattleReport> RulesOnlyCampaign::PlayUntilWon(int stage, const std::vector<int>& dice,
                                                          RulesOnlyGame::Restrictions restrictions) {
    const Outing outing{stage, FirstHero, dice};
    std::vector<BattleReport> battles;
    while (std::ssize(battles) < MostTutorialAttempts) {
        battles.push_back(Play(outing, restrictions));
        if (battles.back().IsWon())
            return battles;
    }
    throw Failure("The tutorials end at {}", outing.ToString());
}

} // namespace Playtest
