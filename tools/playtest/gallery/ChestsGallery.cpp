/*
 * Stages the chest popup closed, bursting and opened, the contents lists and the promotion. The
 * stagings clear the menu's popups first, then ask the window controller for a window directly
 * instead of walking through the shop. A reward is drawn here and handed to the open window
 * together with its chest. For the promotion, a remote config file is written and the game
 * restarted before the menu is reached again.
 */
#include "content/remote/RemoteConfig.h"
#include "data/rewards/ChestReward.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/gallery/Gallery.h"
#include "screens/chests/promo/PromoChestLayout.h"
#include "shop/ShopManager.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <fstream>

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

constexpr int SilverHeroChest = 2;
constexpr int GoldHeroChest = 3;
constexpr int MagicChest = 32;
constexpr int PromoChest = 90;

// The result of GetChest is dereferenced unchecked, so chestID must be one that the shop content
// has.
const ContentShop::ParsedChest& Chest(int chestID) {
    return *ContentShop::Instance().GetChest(chestID);
}

// Windows that came up with the menu are closed, so that the one a staging shows next stands
// alone.
WindowController& PopupsOfMenu(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *WindowController::Instance();
}

// The reward is drawn, and doubled if asked, before the window gets it, so the window shows
// amounts that are already final.
void Present(WindowController& windows, const ContentShop::ParsedChest& chest, bool doubled = false) {
    const auto reward = ChestReward::Open(chest, CurrencySource::Generated);
    if (doubled)
        reward->Double();
    windows.Show_ChestOpenWindow(chest, CurrencySource::Generated, reward);
}

void OpenChest(const Driver& game, int chestID, bool doubled = false) {
    auto& windows = PopupsOfMenu(game);
    Present(windows, Chest(chestID), doubled);
    // The control belongs to the window that Present has just shown, hence a tap that waits until
    // it is ready.
    game.TapWhenReady("OpenChest");
}

// Puts the mode under the banner key and an end 50 hours from now, in UTC, under the timer key, so
// the promotion is still running when the picture is taken. The doubled braces in the format print
// as single ones, which makes the text one JSON object with two pairs.
WindowController& PopupsInPromotion(Driver& game, std::string_view mode) {
    const DateTime end = Time::UtcNow() + TimeSpan::FromHours(50);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the restart below.
    std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName)
        << fmt::format(R"({{"{}": "{}", "{}": "{}"}})", RemoteConfig::NewDiceShopBannerKey, mode,
                       RemoteConfig::NewDiceShopBannerTimerKey, end.ToString("dd/MM/yyyy HH:mm"));
    game.Restart();
    return PopupsOfMenu(game);
}

} // namespace

void DefineChestsGallery(Gallery& gallery) {
    gallery.Add("chest-closed", [](Driver& game) {
        auto& windows = PopupsOfMenu(game);
        Present(windows, Chest(GoldHeroChest));
    });
    gallery.AddMoment("chest-bursting", [](Driver& game) {
        OpenChest(game, GoldHeroChest);
        // Counted from the tap on the chest; AddMoment adds no second of its own, so this alone
        // sets which instant of the burst is shot.
        game.Wait(0.3);
    });
    gallery.Add("chest-opened", [](Driver& game) {
        OpenChest(game, GoldHeroChest);
        game.Until("Collect");
    });
    gallery.Add("chest-opened-doubled", [](Driver& game) {
        OpenChest(game, MagicChest, true);
        game.Until("Collect");
    });
    gallery.Add("chest-opened-full", [](Driver& game) {
        auto& windows = PopupsOfMenu(game);
        // A copy, since auto drops the reference: the changes below fill out this chest only and
        // leave the shop content as it was.
        auto chest = Chest(GoldHeroChest);
        chest.hard_reward = {20, 30};
        chest.extraHeroTiers[1] = 6;
        Present(windows, chest);
        game.TapWhenReady("OpenChest");
        game.Until("Collect");
    });

    // Gives "chest-contents-heroes" and "chest-contents-dice". The ID is captured by value because
    // the staging runs long after the loop has ended.
    for (const auto [name, chestID] : {std::pair{"heroes", GoldHeroChest}, std::pair{"dice", MagicChest}}) {
        gallery.Add(fmt::format("chest-contents-{}", name),
                    [chestID](Driver& game) { PopupsOfMenu(game).ShowChestContentsInfo(Chest(chestID)); });
    }
    gallery.Add("chest-contents-currencies", [](Driver& game) {
        PopupsOfMenu(game).ShowChestContentsInfo(Chest(SilverHeroChest));
        game.Wait(0.5);
        game.ScrollTo("Currencies/DropRate");
    });
    gallery.Add("chest-contents-greater-chance",
                [](Driver& game) { PopupsOfMenu(game).ShowChestContentsInfo(Chest(PromoChest)); });

    gallery.Add("chest-promo-window",
                [](Driver& game) { PopupsInPromotion(game, RemoteConfig::BannerPromoChest).Show_PromoChestWindow(); });
    // The mode is both the end of the picture's name and the value written to the config, so
    // renaming a mode renames its picture.
    for (const auto mode : {RemoteConfig::BannerPromoChest, RemoteConfig::BannerNewDropRates}) {
        gallery.Add(fmt::format("chest-promo-banner-{}", mode), [mode](Driver& game) {
            PopupsInPromotion(game, mode);
            // Credited after the restart inside PopupsInPromotion and before the panel is built,
            // so that the panel starts out with this balance.
            ShopManager::Instance()->CreditBalance(CurrencyType::Hard, 500, CurrencySource::Generated);
            Instantiate(BuildShopPromoChestPanel, MenuController::Instance()->GetNode(), Anchor::Centre(1008, 440));
        });
    }
}

} // namespace Playtest
