#include "MenuFixture.h"
#include "engine/text/RichText.h"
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

    /// Shown or not.
    static std::size_t CardsOnShopPage() {
        const auto& screens = MenuController::Instance()->screenList;
        const auto shop =
            std::ranges::find(screens, MenuScreenType::SHOP, [](const auto& page) { return page->Type(); });
        return (*shop)->GetNode().GetAllInChildren<BaseSpecialOfferDisplay>(IncludeInactive::Yes).size();
    }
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

} // namespace
} // namespace Kestrun
