/*
 * Leads to the shop, shows a chest made for the lesson on a shop tile, and puts the real chest
 * back once the buy button is clicked. The chest type decides the tile, the keys granted, the
 * contents and the names of the reports. After the purchase, the last step waits for the chest's
 * window and clears the stored reward when it completes.
 */
#include "tutorial/menu/sequences/OpenChestTutorialSequence.h"

#include "content/ContentShop.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "shop/view/ShopUI.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/tiles/ShopItemView.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "ui/windows/WindowManager.h"

#include <ranges>
#include <stdexcept>

namespace Kestrun::Tutorial {
namespace {

using Chest = ContentShop::ParsedChest;
using ChestTypeTutorial = OpenChestTutorialSequence::ChestTypeTutorial;

constexpr int SilverChestKeys = 2;
constexpr int GoldChestKeys = 5;
// What the hero's tiers 2 to 5 cost in cards, and at least what the die's tier 2 costs in shards.
constexpr int FirstTierCards = 6;
constexpr int SecondTierCards = 1;
constexpr int Shards = 38;

/// The chest's place among the hero chests, in the content and in the shop alike.
int ChestIndex(ChestTypeTutorial type) {
    // The enum counts from 0, so silver gives 1 and gold 2; the first hero chest, at 0, is passed
    // over.
    return static_cast<int>(type) + 1;
}

/// Throws `std::out_of_range` if the content has too few hero chests.
const Chest& FindChest(ChestTypeTutorial type) {
    // The result refers to the content's own entry and is not a copy, so it must not be changed or
    // kept longer than that entry.
    auto found = ContentShop::Instance().chests |
                 std::views::filter([](const Chest& chest) { return chest.chestType == ChestType::HeroCards; }) |
                 std::views::drop(ChestIndex(type));
    // Dropping more chests than there are leaves an empty view. With two hero chests, gold drops
    // both, and the message names hero chest 3.
    if (found.empty())
        throw std::out_of_range(
            fmt::format("A tutorial needs hero chest {}, which the content lacks.", ChestIndex(type) + 1));
    return found.front();
}

// It works on a copy, so the content keeps the real chest, which is needed again after the
// purchase. Fields that are not set here stay as copied.
Chest MakeTutorialChest(const Chest& original, ChestTypeTutorial type) {
    Chest chest = Chest::CopyOf(&original);
    chest.chestType = ChestType::Tutorial;
    if (type == ChestTypeTutorial::SilverChest) {
        chest.hero_reward = {static_cast<int>(HeroID::sir_ralf)};
        chest.hero_tier_reward = {1};
        chest.hero_reward_amount = {FirstTierCards};
        // One entry with a chance of 1 in each list leaves a single outcome: six cards of tier 1
        // for this hero. The card of tier 2 is added below.
        chest.hero_reward_chance = chest.hero_tier_reward_chance = chest.hero_reward_amount_chance = {1};
        chest.extraHeroTiers[2] = SecondTierCards;
    } else {
        // These rewards came along with the copy and are cleared, so that they are not handed out
        // beside the shards.
        chest.hero_reward = chest.soft_reward = chest.hard_reward = {};
        chest.die_shards_reward = {TutorialConst::PurpleDieID};
        chest.die_shards_reward_chance = {1};
        chest.die_shards_amount = Shards;
    }
    return chest;
}

// Gives null while no chest window is active, so it serves both as the test for the window and as
// the way to reach it.
ChestOpenWindow* FindChestWindow() {
    for (Window* window : WindowManager::Instance()->ActiveWindows()) {
        if (auto* chestWindow = dynamic_cast<ChestOpenWindow*>(window))
            return chestWindow;
    }
    return nullptr;
}

} // namespace

/// Puts the tutorial's chest on the tile of the real one until it is bought, and locks the rest of the shop.
class OpenChestTutorialSequence::BuyChestStep final : public TutorialStep {
public:
    BuyChestStep(ChestTypeTutorial type, std::string hintTextID) : type(type), hintTextID(std::move(hintTextID)) {}

private:
    void Start() override {
        // Kept for `OnComplete`, which puts this chest back on the tile.
        currentChest = &FindChest(type);
        TutorialGifts::TopUp(CurrencyType::Key,
                             type == ChestTypeTutorial::SilverChest ? SilverChestKeys : GoldChestKeys);
        // `HasInstance` is asked first, as the shop may not exist yet when the step starts.
        WhenPageOpens([] { return ShopUI::HasInstance() && ShopUI::Instance()->IsActiveAndEnabled(); }, SlowPoll,
                      [this] { OfferChest(*ShopUI::Instance()); });
    }

    // Runs once the shop is active. Its last line is what lets the step complete, so by then
    // `tile` is set for `OnComplete`.
    void OfferChest(ShopUI& shop) {
        ShowHint(hintTextID, {.place = HintPlace::Bottom});
        shop.ScrollToChest();
        tile = shop.GetChest(ChestIndex(type));
        shop.ToggleAllButtonLockExpect(true, tile);
        shop.chestsPanel->ChestInit(MakeTutorialChest(*currentChest, type), *tile);

        Button& buy = *tile->buyBttn;
        Guide().ShowPointingHandOnParent(buy.GetNode(), {0.f, buy.GetNode().Size().y / 2.f});
        // Comes after the lock and `ChestInit`, so that this call has the last word on whether the
        // button can be pressed.
        buy.SetInteractable(true);
        shop.ScrollActive(false);
        CompleteOn(buy.OnClick());
    }

    void OnComplete() override {
        CloseHint();
        ShopUI& shop = *ShopUI::Instance();
        // The real chest returns to the tile before scrolling and the other buttons are released.
        shop.chestsPanel->ChestInit(*currentChest, *tile);
        shop.ScrollActive(true);
        shop.ToggleAllButtonLockExpect(false, tile);
    }

    ChestTypeTutorial type;
    std::string hintTextID;
    const Chest* currentChest = nullptr;
    Ref<ShopItemView> tile;
};

/// Until the chest is tapped open its reward is kept, so that a restart cannot earn it a second time.
class OpenChestTutorialSequence::WaitForOpenChestStep final : public TutorialStep {
    void Start() override {
        // The window may be open already, and then there is nothing to poll for. The second
        // callback given to `WhenReady` ends the step without a tap.
        if (FindChestWindow())
            AwaitTap();
        else
            Guide().WhenReady(FindChestWindow, SlowPoll, [this] { AwaitTap(); }, [this] { Complete(); });
    }

    // Call it only while the window is active, as the search is repeated here and its result is
    // used directly.
    void AwaitTap() { CompleteOn(FindChestWindow()->OnOpenChest); }

    void OnComplete() override { GameData::TutorialData().SetLastChestReward(nullptr); }
};

void OpenChestTutorialSequence::Start() {
    MenuTutorialSequence::Start();
    LockBarsExcept(MenuScreenType::SHOP);
}

// `FromShopButton` counts the first two entries, the summary step and its report. It must change
// if entries are added or removed before the shop's button.
StepList OpenChestTutorialSequence::CreateSteps() {
    return {
        Step<BackSummaryStep>(GetHint(0)),
        Report(GetChestAnalytics(1)),
        Step<MenuButtonStep>(MenuScreenType::SHOP, GetHint(1), DirectionPointing::RightUp),
        Report(GetChestAnalytics(2)),
        Step<BuyChestStep>(chestType, GetHint(2)),
        Report(GetChestAnalytics(3)),
        Step<WaitForOpenChestStep>(),
    };
}

void OpenChestTutorialSequence::OnComplete() {
    CloseHint();
    ReleaseMenu();
}

// A list that is too short, or the default empty one, gives an empty text instead of a read past
// its end.
std::string OpenChestTutorialSequence::GetHint(std::size_t index) const {
    return index < hintTextsID.size() ? hintTextsID[index] : std::string();
}

std::string OpenChestTutorialSequence::GetChestAnalytics(int step) const {
    // Step 3 becomes herochest3 for silver and dicechest2 for gold.
    if (chestType == ChestTypeTutorial::SilverChest)
        return fmt::format("onboarding_tutorial_herochest{}", step);
    // The gold chest does not report leaving the summary, and counts from the step after that.
    return step > 1 ? fmt::format("onboarding_tutorial_dicechest{}", step - 1) : std::string();
}

} // namespace Kestrun::Tutorial
