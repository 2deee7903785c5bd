#include "MenuFixture.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/CurrencyUtils.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/ShopLayout.h"
#include "shop/view/ShopUI.h"
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "shop/view/tiles/ShopItemView.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"

#include <algorithm>
#include <map>

namespace Kestrun {
namespace {

using UI::MainMenu::SpecialOffers::BaseSpecialOfferDisplay;

class PagesAheadTest : public MenuFixture {
protected:
    static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance(); }

    static Node& ShopPage() {
        const auto& screens = MenuController::Instance()->screenList;
        return (*std::ranges::find(screens, MenuScreenType::SHOP, [](const auto& page) { return page->Type(); }))
            ->GetNode();
    }

    /// Whether each node below is active, by its place among its siblings.
    static void NoteActivity(const Node& node, const std::string& place, std::map<std::string, bool>& activity) {
        activity[place] = node.IsActiveSelf();
        for (int index = 0; index < node.ChildCount(); ++index) {
            const Node& child = node.Child(index);
            NoteActivity(child, fmt::format("{}/{}#{}", place, child.Name(), index), activity);
        }
    }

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

// The page fills them again when it opens, from what holds then.
TEST_F(PagesAheadTest, TheShopsTilesAreFilledAheadAndShowWhatHoldsWhenThePageOpens) {
    game.ReachMenu();
    game.Wait(1);
    const ShopItemView& tile = *ShopPage().GetInChildren<ShopUI>(IncludeInactive::Yes)->softItems.front();
    const auto& pack = *ContentShop::Instance().GetOffer("soft_0");
    ASSERT_FALSE(ShopUI::HasInstance());
    EXPECT_EQ(tile.descriptionText->GetText(),
              CurrencyUtils::GetPriceString(CurrencyType::Soft, static_cast<float>(pack.soft_amount)));

    // What the player can afford has changed since.
    const bool affordableAhead = tile.buyBttn->Interactable();
    SetBalance(CurrencyType::Hard, affordableAhead ? 0 : static_cast<int>(pack.cost_money));
    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    EXPECT_NE(tile.buyBttn->Interactable(), affordableAhead);
}

// Which nodes are active decides which components wake when the page opens, and in what order.
TEST_F(PagesAheadTest, FillingTheShopAheadLeavesEveryNodeOfItAsActiveAsItWasBuilt) {
    game.ReachMenu();
    game.Wait(1);
    Node& built = World::Current().Root().AddChild("Built");
    built.SetActive(false);
    std::map<std::string, bool> expected;
    NoteActivity(BuildShopUI(built).GetNode(), "Shop", expected);
    std::map<std::string, bool> readied;
    NoteActivity(ShopPage().GetInChildren<ShopUI>(IncludeInactive::Yes)->GetNode(), "Shop", readied);

    std::size_t compared = 0;
    for (const auto& [place, active] : readied) {
        if (const auto found = expected.find(place); found != expected.end()) {
            EXPECT_EQ(active, found->second) << place;
            ++compared;
        }
    }
    EXPECT_GT(compared, expected.size() / 2);
}

} // namespace
} // namespace Kestrun
