#include "MenuFixture.h"
#include "core/MenuEvents.h"
#include "data/heroes/HeroManager.h"
#include "engine/text/RichText.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"

#include <algorithm>

namespace Kestrun {
namespace {

using UI::MainMenu::SpecialOffers::BaseSpecialOfferDisplay;

class PagesAheadTest : public MenuFixture {
protected:
    static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance(); }

    static const Node& Page(MenuScreenType type) {
        const auto& screens = MenuController::Instance()->screenList;
        const auto page = std::ranges::find(screens, type, [](const auto& screen) { return screen->Type(); });
        return (*page)->GetNode();
    }

    /// Shown or not.
    template <class Part>
    static std::size_t PartsOnPage(MenuScreenType type) {
        return Page(type).GetAllInChildren<Part>(IncludeInactive::Yes).size();
    }

    static std::size_t CardsOnShopPage() { return PartsOnPage<BaseSpecialOfferDisplay>(MenuScreenType::SHOP); }
};

TEST_F(PagesAheadTest, TheShopsOfferCardsAreMadeInTheMenusQuietFramesAndShownFilledWhenItOpens) {
    game.ReachMenu();
    game.Wait(1);
    const auto permanent = Offers().PermanentSpecialOffers();
    ASSERT_FALSE(permanent.empty());
    const std::size_t made = CardsOnShopPage();
    EXPECT_EQ(made,
              permanent.size() + Offers().SpecialOffersPerDay().size() + Offers().DisplayedSpecialOffers().size());

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.2);
    EXPECT_EQ(CardsOnShopPage(), made);
    for (std::size_t i = 0; i < permanent.size(); ++i) {
        const std::string card = fmt::format("PermanentOffers/OfferCard#{}", i + 1);
        game.ScrollTo(card);
        EXPECT_THAT(game.TextOf(card), testing::HasSubstr(StripRichText(permanent[i]->GetCostString()))) << card;
    }
}

// The cards would raise the hero page's badge, and settle their tabs out of sight, if they were bound ahead.
TEST_F(PagesAheadTest, TheHeroCardsAndTierRowsAreMadeInQuietFramesAndBoundWhenThePageFirstOpens) {
    game.ReachMenu();
    ASSERT_TRUE(HeroManager::Instance()->CanBuyAnyUpgradeOnAnyHero());
    std::vector<MenuScreenType> badges;
    const auto listener = MenuEvents::OnMenuSetScreenButtonIndicator.Subscribe(
        [&badges](MenuScreenType page) { badges.push_back(page); });
    const auto cards = [] { return PartsOnPage<HeroScreenHeroItemView>(MenuScreenType::HERO); };
    const auto rows = [] { return PartsOnPage<HeroUpgradeRow>(MenuScreenType::HERO); };
    const auto& heroes = ContentHeroes::Instance().heroes;
    game.Until("the hero page to be made",
               [&] { return cards() == heroes.size() && rows() == heroes.front().heroTiers.size(); });
    EXPECT_TRUE(std::ranges::find(badges, MenuScreenType::HERO) == badges.end());

    MenuController::Instance()->OpenHeroScreen();
    game.Wait(0.2);
    EXPECT_TRUE(std::ranges::find(badges, MenuScreenType::HERO) != badges.end());
    EXPECT_EQ(cards(), heroes.size());
    EXPECT_EQ(game.TextOf("HeroCard#1/Name"), HeroManager::Instance()->GetHero(HeroID::sir_ralf)->NameTranslation());
    game.TapWhenReady("HeroCard#1");
    game.Wait(0.6);
    EXPECT_EQ(rows(), heroes.front().heroTiers.size());
    EXPECT_TRUE(game.Sees("Tier2/Buy"));
}

} // namespace
} // namespace Kestrun
