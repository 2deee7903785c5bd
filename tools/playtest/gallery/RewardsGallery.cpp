/*
 * Stages the reward tiles, the hero and die cards, and the animation of rewards flying in. Tiles
 * and cards are built straight from their layouts on an empty page, without a chest or a claim.
 * The cards read the player's data, so heroes and shards are granted before the cards that show
 * them are built.
 */
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/rewards/Rewards.h"
#include "playtest/gallery/Gallery.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "screens/heroes/cards/HeroCardLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/windows/WindowManager.h"

#include <array>

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

// Covers the menu with a backdrop and returns a column, in which callers stack their rows from the
// top.
Node& EmptyPage(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    Node& area = BuildPageArea(MenuController::Instance()->GetNode());
    Kit::Backdrop(area);
    return Kit::Column(area, 40);
}

void ShowTiles(Node& page) {
    Node& grid = Kit::Grid(page, Vec2(Theme::TileSize), 5, 32);
    // Fields are parted by semicolons: a kind alone, a kind with an ID as in "dieshards;103", or a
    // hero with ID and tier as in "hero;sir_ralf;3". The same text also names the tile's node.
    for (const auto* reward : {"soft", "hard", "key", "dieshards;103", "dieshards;301", "spell;2", "hero;sir_ralf;3"})
        Instantiate(BuildRewardView, grid, reward, Kit::Place()).SetReward(Reward::Parse(reward, 150));
    Instantiate(BuildRewardView, grid, "Boost", Kit::Place()).SetReward(Reward::Parse("consumable;0", 1));
    auto& claimed = Instantiate(BuildRewardView, grid, "Xp", Kit::Place());
    claimed.SetXpReward(1250);
    // The tick is switched on by hand, which gives the look of a claimed reward with nothing
    // claimed.
    claimed.tickObject->SetActive(true);
    Instantiate(BuildItemView, grid, "Die", Kit::Place()).SetDie(*DieManager::Instance()->GetDie(201));
}

void ShowCards(Node& page) {
    const auto& heroes = ContentHeroes::Instance().heroes;
    // Makes three states for the row below: the first hero is unlocked, the second gets 24 copies
    // of tier 1 and 2 of tier 3, and the third is left as it is. The content must therefore list
    // at least three heroes.
    HeroManager::Instance()->UnlockHero(heroes[0].heroID);
    HeroManager::Instance()->CreateHero(heroes[1].heroID, 1, 24);
    HeroManager::Instance()->CreateHero(heroes[1].heroID, 3, 2);
    Node& heroRow = Kit::Row(page);
    for (std::size_t index = 0; index < 3; ++index)
        Instantiate(BuildHeroCard, heroRow, "Hero", Kit::Place()).Init(heroes[index]);

    DieManager& dice = *DieManager::Instance();
    Node& dieRow = Kit::Row(page, 36);
    // Each pair is a die's ID and the shards to add, which go in before the card is built so that
    // it counts them.
    for (const auto [dieID, shards] : {std::array{1, 4}, std::array{103, 500}, std::array{405, 7}}) {
        dice.AddDieShards(dieID, shards);
        Instantiate(BuildDieCard, dieRow, "Die", Kit::Place()).SetDie(*dice.GetDie(dieID));
    }
}

} // namespace

void DefineRewardsGallery(Gallery& gallery) {
    gallery.Add("rewards-tiles-and-cards", [](Driver& game) {
        Node& page = EmptyPage(game);
        ShowTiles(page);
        ShowCards(page);
    });
    gallery.AddMoment("rewards-fly-in", [](Driver& game) {
        EmptyPage(game);
        game.Wait(0.5);
        // There is no wait between the calls, so all four kinds fly at once from the same point;
        // the second below then sets the instant of the picture.
        for (const auto target : {AnimTarget::SOFT, AnimTarget::HARD, AnimTarget::SHARDS, AnimTarget::KEYS})
            ObjectReceiveAnimation::Instance()->PlayFromScreenCamera({540, 960}, target);
        game.Wait(1.0);
    });
}

} // namespace Playtest
