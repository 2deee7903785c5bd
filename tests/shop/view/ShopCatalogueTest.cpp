/*
 * Goes through the regular goods of the shop page: currency packs, boosts, chests, energy refills
 * and the ladder of ad rewards. Tests set a balance, press a tile, answer the confirmation, the
 * simulated store or the ad, and compare the balances with prices and amounts read from the
 * catalogue. Many change the balance or tap twice in between, because the price is checked both
 * when a tile is pressed and when the purchase is confirmed. Catalogue and account are shared
 * state, which one test edits in place and another copies from.
 */
#include "content/remote/RemoteConfig.h"
#include "data/energy/EnergyManager.h"
#include "data/rewards/ChestReward.h"
#include "data/save/PlayerSettings.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "shop/view/ShopUI.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/tiles/ShopItemView.h"
#include "support/game/ShopPageTest.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {
namespace {

using testing::HasSubstr;
using enum CurrencyType;

class ShopCatalogueTest : public ShopPageTest {
protected:
    // The id has to be in the catalogue, as the result is dereferenced at once. What comes back
    // refers to the live catalogue entry, not to a copy.
    static const ContentShop::ParsedOffer& Row(std::string_view id) { return *ContentShop::Instance().GetOffer(id); }
    static int Cost(std::string_view id) { return static_cast<int>(Row(id).cost_money); }
    static const ContentShop::ParsedChest& Chest(int id) { return *ContentShop::Instance().GetChest(id); }
    static int Boosts() { return GameData::AccountData().ConsumablesData().GetConsumableCount(0); }

    void CollectChest() const {
        game.TapWhenReady("OpenChest");
        game.TapWhenReady("Collect");
        // Waits until the window has left, so that the next press reaches the page and not the
        // closing chest.
        game.UntilGone("Collect");
    }
};

TEST_F(ShopCatalogueTest, AHardPackIsGrantedOnceAndOnlyWhenPaidFor) {
    Press("HardPack2/Buy");
    AnswerStore("Cancel");
    EXPECT_EQ(Balance(Hard), 0);

    // Two quick taps on one remembered spot must start a single purchase. After one answer the
    // amount is granted once, and no second store dialog may be waiting.
    const Vec2 button = Playtest::Spot("HardPack2/Buy").Point();
    game.Tap(button);
    game.Tap(button);
    AnswerStore("Buy");
    game.Wait(1);
    EXPECT_EQ(Balance(Hard), Row("hard_1").hard_amount);
    EXPECT_FALSE(game.Sees("SimulatedPurchase"));
}

TEST_F(ShopCatalogueTest, ASoftPackNeedsItsWholePriceUpToTheMomentOfConfirming) {
    SetBalance(Hard, Cost("soft_0") - 1);
    EXPECT_FALSE(CanPress("SoftPack1/Buy"));

    SetBalance(Hard, Cost("soft_0"));
    Press("SoftPack1/Buy");
    // The balance drops while the question is open, so the check made when the tile was pressed no
    // longer holds and Confirm has to check again.
    SetBalance(Hard, 1);
    game.TapWhenReady("Confirm");
    EXPECT_EQ(Balance(Soft), 0);

    SetBalance(Hard, Cost("soft_0"));
    Press("SoftPack1/Buy");
    game.TapWhenReady("Confirm");
    EXPECT_EQ(Balance(Soft), Row("soft_0").soft_amount);
    EXPECT_EQ(Balance(Hard), 0);
}

TEST_F(ShopCatalogueTest, ABoostIsBoughtThenUsedAndStaysUsedAfterARestart) {
    // Called directly, past the button, with nothing to pay with: the purchase itself must refuse
    // as well.
    ShopUI::BuyXpBoost(Row("xp_boost_0"));
    EXPECT_EQ(Boosts(), 0);

    SetBalance(Hard, Cost("xp_boost_0"));
    Press("XpBoost/Buy");
    game.TapWhenReady("Confirm");
    EXPECT_EQ(Balance(Hard), 0);
    EXPECT_EQ(game.TextOf("XpBoost/Buy"), "Use (1)");

    // The same button buys, then uses, then counts down. With one boost in stock this press uses
    // it, and the label turns into a running time that cannot be pressed.
    Press("XpBoost/Buy");
    EXPECT_FALSE(CanPress("XpBoost/Buy"));
    EXPECT_THAT(game.TextOf("XpBoost/Buy"), testing::MatchesRegex("..:..:.."));

    game.Restart(1);
    game.ReachMenu();
    EXPECT_EQ(Boosts(), 0);
    EXPECT_TRUE(GameData::AccountData().BoostsData().IsActive(0));
}

TEST_F(ShopCatalogueTest, AFreeChestCostsSoftCurrencyDuringItsCooldown) {
    Press("MagicTab");
    EXPECT_EQ(game.TextOf("Chest1/Buy"), "Free");
    Press("Chest1/Buy");
    CollectChest();
    EXPECT_THAT(game.TextOf("Chest1/Timer"), HasSubstr("Free in"));
    EXPECT_FALSE(CanPress("Chest1/Buy"));

    // Lifting a tutorial's lock makes the button pressable until its next refresh.
    ShopItemView& tile = ShopUI::Instance()->GetChest(0);
    tile.ToggleButtonLock(false);
    // Raises the click without a tap while there is no soft currency, so the handler must turn it
    // down by itself.
    tile.buyBttn->OnClick().Raise();
    EXPECT_EQ(OpenWindows(), 0);

    SetBalance(Soft, Chest(31).chest_soft_cost);
    Press("Chest1/Buy");
    EXPECT_EQ(Balance(Soft), 0);
    game.Until("OpenChest");
}

TEST_F(ShopCatalogueTest, AKeyChestTakesKeysFirstAndAsksBeforeTakingHardCurrency) {
    const auto& chest = Chest(2);
    SetBalance(Key, chest.chest_key_cost);
    // Both prices are at hand, so the choice falls to the shop. That the hard currency is
    // untouched shows in the check after Cancel.
    SetBalance(Hard, chest.chest_hard_cost);
    Press("Chest2/Buy");
    EXPECT_EQ(Balance(Key), 0);
    CollectChest();

    Press("Chest2/Buy");
    game.TapWhenReady("Cancel");
    EXPECT_EQ(Balance(Hard), chest.chest_hard_cost);

    Press("Chest2/Buy");
    // Less than the price by the time of confirming, so no chest may open.
    SetBalance(Hard, 1);
    game.TapWhenReady("Confirm");
    EXPECT_EQ(OpenWindows(), 0);

    SetBalance(Hard, chest.chest_hard_cost);
    Press("Chest2/Buy");
    game.TapWhenReady("Confirm");
    EXPECT_EQ(Balance(Hard), 0);
    CollectChest();

    // Nothing is left to pay with here, so confirming leads to the hard currency packs instead of
    // a chest.
    Press("Chest2/Buy");
    game.TapWhenReady("Confirm");
    game.Wait(1);
    EXPECT_TRUE(game.Sees("HardPack1/Buy") && game.Sees("HardPack4/Buy"));
}

// The window shows what was granted as the player's own, so it is kept by then.
TEST_F(ShopCatalogueTest, PayingForAChestAndGrantingWhatItHoldsSaveOnceBeforeItsWindowOpens) {
    const auto& chest = Chest(2);
    SetBalance(Key, chest.chest_key_cost);
    int saves = 0;
    // Subscribed after the balance is set, so only saves made by opening the chest are counted.
    const auto counting = GameData::OnLocalSaveFinished.Subscribe([&saves] { ++saves; });
    // Stays at -1 if no chest window opens, which tells that case from a window that opened before
    // any save.
    int savesWhenShown = -1;
    const auto opening = WindowManager::OnWindowOpened.Subscribe([&](Window& window) {
        if (dynamic_cast<ChestOpenWindow*>(&window))
            savesWhenShown = saves;
    });
    ShopUI::Instance()->chestsPanel->OpenChest(chest);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(savesWhenShown, 1);
    EXPECT_EQ(Balance(Key), 0);
    EXPECT_GT(Balance(Soft), 0);
    game.Until("OpenChest");
}

TEST_F(ShopCatalogueTest, ATutorialCanLeaveOneChestOfItsOwnAndTakeItBackDuringTheClick) {
    ShopUI& shop = *ShopUI::Instance();
    ShopItemView& tile = shop.GetChest(1);
    // A copy, so that the tutorial's type and reward do not get into the catalogue. The range of
    // 77 to 77 leaves no chance in the amount, which makes a second grant show as 154.
    auto chest = Chest(2);
    chest.chestType = ChestType::Tutorial;
    chest.soft_reward = {77, 77};
    SetBalance(Key, 2 * chest.chest_key_cost);

    for (int attempt = 0; attempt < 2; ++attempt) {
        // Scrolls while scrolling is still allowed, then locks everything but this tile and gives
        // it the tutorial's chest.
        shop.ScrollToChest();
        shop.ToggleAllButtonLockExpect(true, &tile);
        shop.chestsPanel->ChestInit(chest, tile);
        shop.ScrollActive(false);
        // Runs within the click, when the chest window is already open. It puts the normal chest
        // back and unlocks the page, and the window must still go on with the chest it was opened
        // for.
        const auto onClick = tile.buyBttn->OnClick().Subscribe([&] {
            EXPECT_EQ(OpenWindows(), 1);
            shop.chestsPanel->ChestInit(Chest(2), tile);
            shop.ToggleAllButtonLockExpect(false, &tile);
        });
        game.Wait(1);
        // One button from each kind of place: another chest, a pack, a tab and the chances.
        for (const char* locked : {"Chest1/Buy", "HardPack1/Buy", "MagicTab", "Chances"})
            EXPECT_FALSE(CanPress(locked)) << locked;
        game.Tap("Chest2/Buy");
        CollectChest();
    }
    EXPECT_EQ(Balance(Key), 0);
    EXPECT_EQ(Balance(Soft), 77) << "the stored result is shown again, but not granted again";
    EXPECT_TRUE(CanPress("HardPack1/Buy"));
}

TEST_F(ShopCatalogueTest, ALabelThatAllChestsShareIsShownOnce) {
    // Edits the live catalogue before the tab is opened. All magic chests get the label, so it
    // appears on the first alone, while on the mind tab only chest 52 has it and keeps it on its
    // own tile.
    auto& chests = ContentShop::Edit().chests;
    for (auto& chest : chests) {
        if (chest.chestType == ChestType::DieMagic || chest.chestID == 52)
            chest.chestLabel = "new_droprates_label";
    }
    std::erase_if(chests, [](const auto& chest) { return chest.chestID == 53; });

    Press("MagicTab");
    EXPECT_TRUE(game.Sees("Chest1/Badge"));
    EXPECT_FALSE(game.Sees("Chest2/Badge"));
    Press("MindTab");
    EXPECT_FALSE(game.Sees("Chest1/Badge"));
    EXPECT_TRUE(game.Sees("Chest2/Badge"));
    EXPECT_FALSE(game.Sees("Chest3"));
}

TEST_F(ShopCatalogueTest, RefillsKeepToTheirCooldownsAndLimits) {
    // The free refill gives 5 and the paid one 20 for 10 hard currency, once a day; the one for an
    // ad gives 7. A balance of 25 would pay for two, so the limit and not the price stops the
    // second tap and leaves 15.
    RestartWithRemote(
        R"({"energy_shop_free": "5;600", "energy_shop_ad": "7;600;3", "energy_shop_premium": "20;10;1"})");
    SetBalance(Hard, 25);
    OpenShop();
    // A full bar does not refill by itself, so the changes below come from the purchases alone: 5
    // + 20 makes 25, and the ad's 7 makes 32. It also shows that refills go above the maximum.
    game.Until("a full bar", [] { return EnergyManager::Energy() == EnergyManager::EnergyMax(); });
    const int before = EnergyManager::Energy();

    Press("FreeRefill/Buy");
    game.Tap("FreeRefill/Buy");
    Press("HardRefill/Buy");
    game.Tap("HardRefill/Buy");
    EXPECT_EQ(EnergyManager::Energy(), before + 25);
    EXPECT_EQ(Balance(Hard), 15);
    EXPECT_EQ(game.TextOf("HardRefill/Limit"), "DAILY LIMIT (1 / 1)");

    Press("AdRefill/Buy");
    // A skipped ad gives nothing and starts no cooldown, as the button can be pressed again right
    // after.
    AnswerAd("Skip");
    EXPECT_EQ(EnergyManager::Energy(), before + 25);
    Press("AdRefill/Buy");
    AnswerAd("Finish");
    EXPECT_EQ(EnergyManager::Energy(), before + 32);
    EXPECT_FALSE(CanPress("AdRefill/Buy"));
    EXPECT_TRUE(game.Sees("AdRefill/Cooldown"));
}

TEST_F(ShopCatalogueTest, UnlimitedEnergyTakesThePlaceOfTheRefills) {
    Press("UnlimitedEnergy/Buy");
    AnswerStore("Buy");
    EXPECT_FALSE(IsOnPage("FreeRefill"));
    EXPECT_EQ(game.TextOf("UnlimitedEnergy/Buy"), "ACTIVE!");
    EXPECT_FALSE(CanPress("UnlimitedEnergy/Buy"));
}

TEST_F(ShopCatalogueTest, WhatIsSwitchedOffRemotelyIsNotOnThePage) {
    RestartWithRemote(R"({"energy_on": 0, "ingame_ads": 1})");
    OpenShop();
    for (const char* name : {"FreeRefill", "UnlimitedEnergy", "AdRewards"})
        EXPECT_FALSE(IsOnPage(name)) << name;
}

TEST_F(ShopCatalogueTest, TheNoEnergyWindowLeadsToTheShop) {
    // Starts from another screen, so that ending up in the shop proves that the window led there.
    MenuController::Instance()->OpenWorldScreen();
    Windows().ShowNoEnergyWindow();
    game.TapWhenReady("GoToShop");
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_EQ(MenuController::Instance()->CurrentActiveScreenType(), MenuScreenType::SHOP);
}

TEST_F(ShopCatalogueTest, TheAdLadderIsClaimedInOrderAndThenCountsDown) {
    Press("AdRewards/Claim");
    AnswerAd("Skip");
    EXPECT_EQ(PlayerSettings::ShopAdRewardCount(), 0);

    // Looking at a later step hides the claim button, so steps cannot be skipped. Going back to
    // the first brings it back for the loop.
    Press("AdRewards/Step#3");
    EXPECT_FALSE(IsOnPage("AdRewards/Claim"));
    Press("AdRewards/Step#1");

    int soft = 0;
    int hard = 0;
    for (const auto& row : RemoteConfig::AdRewards()) {
        Press("AdRewards/Claim");
        AnswerAd("Finish");
        // The total grows inside the comparison, so each claim is checked against the sum of the
        // rows so far, starting from empty balances.
        EXPECT_EQ(Balance(Soft), soft += row.softAmount);
        EXPECT_EQ(Balance(Hard), hard += row.hardAmount);
    }
    EXPECT_FALSE(IsOnPage("AdRewards/Claim") || IsOnPage("AdRewards/Prize"));
    EXPECT_TRUE(game.Sees("AdRewards/Timer"));
}

} // namespace

} // namespace Kestrun
