/*
 * Registers gallery entries that each bring the shop, or one of its offers, to a certain picture.
 * Every entry passes through OpenShop, which leaves the shop screen open with no window over it.
 * From there an entry scrolls and taps on the page, or has BringUp unlock an offer and then shows
 * its window. Entries that depend on remote values call RestartWith before OpenShop, so that the
 * game starts with the values in place.
 */
#include "data/dice/DieManager.h"
#include "data/rewards/Rewards.h"
#include "data/save/GameData.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/gallery/Gallery.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_items/BigOfferItemsLayout.h"
#include "shop/view/offer_items/OfferItemLayouts.h"
#include "shop/view/offer_items/OfferRewardLabels.h"
#include "shop/view/offer_items/SpecialOfferItemsLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <fstream>

namespace Playtest {
namespace {

using namespace Kestrun;

WindowController& OpenShop(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    // Adds 300 to the balance rather than setting it, so that purchases made further on in an
    // entry can be paid.
    ShopManager::Instance()->CreditBalance(CurrencyType::Hard, 300, CurrencySource::Generated);
    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.3);
    return *WindowController::Instance();
}

void Press(const Driver& game, const std::string& name) {
    // A tap finds visible nodes only. Without the scroll, a button below the edge of the page
    // would use up the whole wait and end in a Failure.
    game.ScrollTo(name);
    game.TapWhenReady(name);
}

void RestartWith(Driver& game, std::string_view remoteValues) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Restart can read it. Opening it also drops the values written by an earlier call.
    std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName) << remoteValues;
    game.Restart();
}

SpecialOffer& BringUp(std::string_view id) {
    auto& manager = *SpecialOffersManager::Instance();
    // Kept in a variable because find_if on a temporary list would return no usable iterator. The
    // id must belong to an existing offer, since the search result is dereferenced directly.
    const auto offers = manager.AllSpecialOffers();
    SpecialOffer& offer = **std::ranges::find_if(offers, [id](const auto& each) { return each->Id() == id; });
    manager.DebugUnlockOffer(offer);
    // Clears the screen after the unlocking, so that nothing it may have opened lies over what the
    // caller shows next.
    WindowManager::Instance()->CloseAllWindows();
    return offer;
}

void ShowOffer(const Driver& game, std::string_view id) {
    auto& windows = OpenShop(game);
    // BringUp closes all windows, but as an argument it runs before the call, so the offer's
    // window is the one that stays open.
    windows.Show_SpecialOfferWindow(BringUp(id));
}

void ShowLastChance(Driver& game) {
    // The value 1 goes with "starter_pack_1", which is brought up below. Change the two together.
    RestartWith(game, R"({"starter_pack_type": 1})");
    auto& windows = OpenShop(game);
    SpecialOffer& pack = BringUp("starter_pack_1");
    // Both changes come after the unlocking and before the window opens, so that the window finds
    // a pack that appeared three days ago and is on its last display.
    GameData::SpecialOffersData().starterPack.isLastDisplay = true;
    pack.State().appeared = Engine::Time::UtcNow().AddDays(-3);
    windows.Show_SpecialOfferWindow(pack);
}

// A builder for Engine::Instantiate. It holds one sample of each layout, so the caller can find
// each of them below the root by type alone.
Node& BuildRewardLayoutSamples(Node& parent) {
    Node& root = Kit::Box(parent, "RewardLayouts");
    Kit::Dimmer(root);
    const auto frame = Kit::WindowFrame(root, "Frame", "store_special_offer");
    Kit::AsColumn(frame.body);
    BuildBigOfferItems(frame.body, "Grid");
    Kit::Divider(frame.body);
    BuildSpecialOfferItems(frame.body, "Rows");
    Kit::Divider(frame.body);
    Node& labels = Kit::Row(frame.body);
    BuildOfferMainReward(labels, "Main");
    BuildOfferSmallReward(labels, "Small");
    return root;
}

void ShowRewardLayouts(Driver& game) {
    OpenShop(game);
    Node& samples = Engine::Instantiate(BuildRewardLayoutSamples, *WindowManager::Instance()->layer);
    const Die& die = *DieManager::Instance()->DieList().front();

    // Five rewards in all: a hero, die shards and one for each of three currencies. Both item
    // layouts get the same list and can be compared side by side.
    RewardList rewards{std::make_shared<HeroReward>(HeroID::sir_ralf, 1, 3),
                       std::make_shared<DieShardsReward>(die.DieID(), 20, 0)};
    for (const auto currency : {CurrencyType::Hard, CurrencyType::Soft, CurrencyType::Key})
        rewards.push_back(std::make_shared<CurrencyReward>(currency, 50, CurrencySource::Bought));
    samples.GetInChildren<BigOfferItemsLayout>()->ShowRewards(rewards);
    samples.GetInChildren<SpecialOfferItemsLayout>()->ShowItems(rewards);

    const auto& main = *samples.GetInChildren<SpecialOfferMainReward>();
    main.SetDie(die);
    main.image->SetSprite(die.DieContent().dieIconSprite);
    const auto& small = *samples.GetInChildren<SpecialOfferSmallReward>();
    small.SetItem(12);
    small.image->SetSprite(Sprite("packs/hard_2"));
}

void DefineOffers(Gallery& gallery) {
    // The lambdas keep only the pointer, which is enough because string literals live as long as
    // the program. A pointer into a temporary string would dangle by the time the entry runs.
    for (const char* id :
         {"rally_jarvo", "armoury_magic", "matched_pair", "hot_anvil", "r_dice_pack_hero_mega", "starter_pack_0"})
        gallery.Add(fmt::format("offer-popup-{}", id), [id](Driver& game) { ShowOffer(game, id); });
    gallery.Add("offer-reward", [](Driver& game) {
        ShowOffer(game, "armoury_strength");
        game.TapWhenReady("OfferWindow/Buy");
        game.Wait(2);
    });
    gallery.Add("offer-reward-layouts", ShowRewardLayouts);
    gallery.Add("offer-last-chance", ShowLastChance);
    gallery.Add("offer-last-chance-question", [](Driver& game) {
        ShowLastChance(game);
        game.TapWhenReady("StarterPackWindow/Close");
    });
    // The three offers are unlocked but no window is opened, because the picture is the shop page
    // itself.
    gallery.Add("offer-banner-and-carousel", [](Driver& game) {
        OpenShop(game);
        for (const char* id : {"starter_pack_0", "rally_ralf", "encore_pair"})
            BringUp(id);
    });
    gallery.Add("offer-daily", [](Driver& game) {
        OpenShop(game);
        game.ScrollTo("DailyOffers/Buy");
    });
    gallery.Add("offer-schedule", [](Driver& game) {
        OpenShop(game);
        Press(game, "DailyOffers/Schedule");
    });
    gallery.Add("offer-permanent", [](Driver& game) {
        OpenShop(game);
        // "#2" picks the second match in tree order, so this scrolls to the second Buy button
        // below PermanentOffers.
        game.ScrollTo("PermanentOffers/Buy#2");
    });
    for (const int variant : {0, 1}) {
        gallery.Add(fmt::format("offer-no-ads-{}", variant), [variant](Driver& game) {
            // Doubled braces are literal ones for fmt, so variant 0 gives {"noads_variant": 0}.
            RestartWith(game, fmt::format(R"({{"noads_variant": {}}})", variant));
            OpenShop(game).ShowNoAdsWindow();
        });
    }
}

} // namespace

void DefineShopGallery(Gallery& gallery) {
    gallery.Add("shop-top", [](Driver& game) { OpenShop(game); });
    gallery.Add("shop-chest-cooling-down", [](Driver& game) {
        OpenShop(game);
        Press(game, "MagicTab");
        Press(game, "Chest1/Buy");
        // No fixed waits are needed between these taps, as each one waits for its node to appear
        // and come to rest. Only the end state needs time to settle.
        game.TapWhenReady("OpenChest");
        game.TapWhenReady("Collect");
        game.Wait(2);
    });
    gallery.Add("shop-energy", [](Driver& game) {
        OpenShop(game);
        Press(game, "FreeRefill/Buy");
        game.ScrollTo("UnlimitedEnergy");
    });
    gallery.Add("shop-packs", [](Driver& game) {
        OpenShop(game);
        game.ScrollTo("SoftPack1/Buy");
    });
    gallery.Add("shop-no-energy-window", [](Driver& game) { OpenShop(game).ShowNoEnergyWindow(); });
    DefineOffers(gallery);
}

} // namespace Playtest
