#include "tutorial/menu/sequences/HeroUpgradeTutorialSequence.h"

#include "data/heroes/HeroManager.h"
#include "engine/widgets/controls/Button.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/battle/steps/TurnSteps.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "tutorial/sets/TutorialSet.h"
#include "ui/menu/MenuController.h"

#include <ranges>

namespace Kestrun {

using namespace Tutorial;

namespace {

constexpr int SirRalfID = static_cast<int>(HeroID::sir_ralf);
constexpr int LastTaughtTier = 5;
constexpr int TaughtLevel = 2;
/// The steps that come before the way to the level.
constexpr int HeroPageSteps = 10;

const Hero& SirRalf() {
    return *HeroManager::Instance()->GetHero(HeroID::sir_ralf);
}

/// Of a list that has something for each tier from 1 up, what belongs to the tiers that the lesson has yet to sell.
auto TiersToBuy(const auto& tiers) {
    return tiers | std::views::take(LastTaughtTier) | std::views::drop(SirRalf().Tier());
}

int PriceOfTiersToBuy() {
    int price = 0;
    for (const auto& tier : TiersToBuy(SirRalf().HeroContent().heroTiers))
        price += tier.softCost;
    return price;
}

/// The game was closed between winning the level and its summary.
bool IsOverAlready() {
    return TutorialSet::IsLevelCompleted(TaughtLevel);
}

} // namespace

/// Points at the hero's card, the only one that can be tapped.
class HeroUpgradeTutorialSequence::SirRalfButtonStep final : public TutorialStep {
    void Start() override {
        ShowHint("new_tutorial_hero_upgrade_2", {.place = HintPlace::Bottom});
        WhenPageOpens([] { return Guide().heroScreenUI->IsActiveAndEnabled(); }, QuickPoll, [this] { PointAtCard(); });
    }

    void PointAtCard() {
        Guide().heroScreenUI->ShouldShowTutorialHand(SirRalfID, true);
        Guide().heroScreenUI->LockAllExcept(SirRalfID);
        CompleteOn(Guide().SirRalf()->OnClick);
    }

    void OnComplete() override {
        Guide().heroScreenUI->ShouldShowTutorialHand(SirRalfID, false);
        Guide().heroScreenUI->UnLockAll();
    }
};

/// Points at one tier after the other. Merging is locked, as it would use up the cards that they cost.
class HeroUpgradeTutorialSequence::UpgradeRowsStep final : public TutorialStep {
    void Start() override {
        ShowHint("new_tutorial_hero_upgrade_3");
        const auto rows = Guide().heroUpgradesPanel->TakeHeroUpgradeRow(LastTaughtTier);
        std::ranges::copy(TiersToBuy(rows), std::back_inserter(heroUpgradeRows));
        SetLocked(true);
        Advance();
    }

    void Advance() {
        if (currentRow == heroUpgradeRows.size())
            return Complete();
        // The last purchase is reported by the sequence.
        if (currentRow > 0)
            AnalyticsManager::SendEvent(fmt::format("onboarding_tutorial_heroupg{}", currentRow + 2));

        HeroUpgradeRow& row = *heroUpgradeRows[currentRow++];
        Guide().heroUpgradesPanel->ScrollToRow(row.GetNode());
        // On its top edge: the price has two lines, and a finger in their middle would hide the cards that it asks for.
        Node& buy = row.buyBtn->GetNode();
        Guide().ShowPointingHandOnParent(buy, {0.f, buy.Size().y / 2.f}, DirectionPointing::LeftUp);
        purchase = row.OnClick.Subscribe([this] { Advance(); });
    }

    void OnComplete() override {
        purchase.Reset();
        SetLocked(false);
    }

    static void SetLocked(bool locked) {
        Guide().heroUpgradesPanel->ToggleScrollLock(locked);
        Guide().heroInfoUI->LockOtherTabs(locked);
        Guide().heroInfoUI->LockMergeBtn(locked);
        Guide().heroInfoUI->LockBackBtn(locked);
    }

    std::vector<Ref<HeroUpgradeRow>> heroUpgradeRows;
    std::size_t currentRow = 0;
    Subscription purchase;
};

/// Points the way out of the hero's details. Its hint stays until the World button has been tapped.
class HeroUpgradeTutorialSequence::BackHeroInfoStep final : public TutorialStep {
    void Start() override {
        ShowHint("new_tutorial_hero_upgrade_4");
        HeroInfoUI& details = *Guide().heroInfoUI;
        details.LockBackBtn(false);
        details.LockMergeBtn(true);
        Guide().ShowPointingHandOnParent(details.backBtn->GetNode(), {}, DirectionPointing::RightUp);
        CompleteOn(details.OnBackClose);
    }

    void OnComplete() override { Guide().heroInfoUI->LockMergeBtn(false); }
};

class HeroUpgradeTutorialSequence::ClearHeroUpgradeTutorialStep final : public TutorialStep {
    void Start() override {
        ReleaseMenu();
        Complete();
    }
};

void HeroUpgradeTutorialSequence::OnStart() {
    if (IsOverAlready())
        return;
    LockBarsExcept(MenuScreenType::HERO);
    if (SirRalf().Tier() >= LastTaughtTier)
        SetSkip(HeroPageSteps);
    TutorialGifts::TopUp(CurrencyType::Soft, PriceOfTiersToBuy());
}

StepList HeroUpgradeTutorialSequence::CreateSteps() {
    if (IsOverAlready())
        return {};

    const bool comesFromShop = MenuController::Instance()->CurrentActiveScreenType() == MenuScreenType::SHOP;
    return {
        Step<MenuButtonStep>(MenuScreenType::HERO, "new_tutorial_hero_upgrade_1",
                             comesFromShop ? DirectionPointing::RightUp : DirectionPointing::LeftUp),
        Report("onboarding_tutorial_heroupg1"),
        Step<SirRalfButtonStep>(),
        Report("onboarding_tutorial_heroupg2"),
        Step<UpgradeRowsStep>(),
        Report("onboarding_tutorial_heroupg6"),
        Step<BackHeroInfoStep>(),
        Report("onboarding_tutorial_heroupg7"),
        Step<LockAllScreenButtonsExceptStep>(MenuScreenType::WORLD),
        Step<MenuButtonStep>(MenuScreenType::WORLD),

        Report("onboarding_tutorial_heroupg8"),
        Step<GoToLevelSelectionTutorialStep>(),
        Report("onboarding_tutorial_heroupg9"),
        Step<SelectLevelStep>(TaughtLevel, "new_tutorial_hero_upgrade_7"),
        Report("onboarding_tutorial_heroupg10"),
        Step<BattleButtonStep>("new_tutorial_hero_upgrade_8"),
        Report("onboarding_tutorial_heroupg11"),
        Step<ClearHeroUpgradeTutorialStep>(),
        Step<WaitForBattleStart>(),
        Step<LockSettingButtonStep>(),
        Step<WaitForSummaryReady>(),
    };
}

} // namespace Kestrun
