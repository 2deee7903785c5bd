/*
 * Restarts the game with a promotion in its remote config and checks the shop panel, its
 * countdown, the purchase and the window that comes after the news. Promote has to run before a
 * panel is shown or a shop pointer is taken, because it restarts the game. The first test leaves
 * it out to see the game without a promotion.
 */
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "engine/widgets/controls/Button.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/promo/PromoBanner.h"
#include "screens/chests/promo/PromoChestLayout.h"
#include "shop/ShopManager.h"
#include "support/game/InMenuTest.h"
#include "support/rules/Balances.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {
namespace {

class PromoChestTest : public InMenuTest {
protected:
    // Doubled braces are how fmt writes a literal one. The end is given in UTC to the minute, and
    // a negative duration makes a countdown that is already over.
    void Promote(std::string_view mode, TimeSpan lasting = TimeSpan::FromDays(1.5)) {
        RestartWithRemote(fmt::format(R"({{"new_dice_shop_banner": "{}", "new_dice_shop_banner_timer": "{}"}})", mode,
                                      (Time::UtcNow() + lasting).ToString("dd/MM/yyyy HH:mm")));
    }

    static ShopPromoChestPanel& ShowPanel() {
        return Instantiate(BuildShopPromoChestPanel, MenuController::Instance()->GetNode(), Anchor::Centre(1000, 440));
    }

    // Schedules the news, shows it and closes it. The last wait gives a promotion window time to
    // follow.
    void ReadTheNews() {
        PlayerSettings::SetShowWhatsNewPopupScheduled(true);
        WindowController::Instance()->Show_WhatsNewWindow();
        game.Wait(0.5);
        game.TapWhenReady("WhatsNewWindow/Close");
        game.Wait(0.5);
    }
};

TEST_F(PromoChestTest, WithoutAPromotionNeitherBannerNorWindowShows) {
    EXPECT_FALSE(ShowPanel().GetNode().IsActiveSelf());
    ReadTheNews();
    EXPECT_FALSE(game.Sees("PromoChestWindow"));
}

TEST_F(PromoChestTest, TheChestSellsForExactlyItsPriceEvenAfterTheCountdown) {
    Promote("on_promo_chest", TimeSpan::FromMinutes(-5));
    ShopManager& shop = *ShopManager::Instance();
    const int price = PromoBanner::PromoChest()->chest_hard_cost;
    // One short of the price, so the first tap must not open a chest; the single unit credited
    // later makes it exact.
    SetBalance(CurrencyType::Hard, price - 1);
    const ShopPromoChestPanel& panel = ShowPanel();
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("PromoChest/Timer"), Translate("shop_banner_timer_end"));
    game.Tap("PromoChest/Buy");
    EXPECT_FALSE(game.Sees("ChestOpenWindow"));

    shop.CreditBalance(CurrencyType::Hard, 1, CurrencySource::Generated);
    // The price and what the chest holds are saved together, before its window shows them.
    int saves = 0;
    // Both subscriptions are held in variables so that they last through the purchase.
    const auto counting = GameData::OnLocalSaveFinished.Subscribe([&saves] { ++saves; });
    // Starts at -1 so that a window that never opened differs from one that opened before any
    // save, which would give 0.
    int savesWhenShown = -1;
    const auto opening = WindowManager::OnWindowOpened.Subscribe([&](const Window&) { savesWhenShown = saves; });
    game.Tap("PromoChest/Buy");
    EXPECT_TRUE(game.Sees("ChestOpenWindow"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(savesWhenShown, 1);
    EXPECT_EQ(shop.GetBalance(CurrencyType::Hard), 0);
    // With a balance of 0 the panel that is still showing has to disable its button.
    EXPECT_FALSE(panel.bttnBuy->Interactable());
}

TEST_F(PromoChestTest, NewDropRatesCountDownAndSellNothing) {
    Promote("on_new_droprates");
    ShowPanel();
    game.Wait(0.1);
    EXPECT_TRUE(game.Sees("GreaterChanceLabel"));
    EXPECT_FALSE(game.Sees("PromoChest/Buy"));
    const std::string before = game.TextOf("PromoChest/Timer");
    // The end was cut to the full minute and some time has passed, so a little less than 1 day and
    // 12 hours remains.
    EXPECT_THAT(before, testing::StartsWith("1D 11H"));
    // Longer than a second, so a countdown that runs must show another text.
    game.Wait(1.1);
    EXPECT_NE(game.TextOf("PromoChest/Timer"), before);
}

TEST_F(PromoChestTest, TheWindowFollowsTheNewsAndLeadsToTheShop) {
    Promote("on_promo_chest");
    ReadTheNews();
    game.TapWhenReady("GoToShop");
    EXPECT_FALSE(game.Sees("PromoChestWindow"));
    EXPECT_EQ(MenuController::Instance()->CurrentActiveScreenType(), MenuScreenType::SHOP);
}

} // namespace
} // namespace Kestrun
