#pragma once

#include "battle/BattleFwd.h"
#include "content/ContentDice.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "core/Controller.h"
#include "data/CurrencySource.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrun {

// Standard popups
class ConfirmationWindow;
class InfoPopup;
class TutorialHintWindow;
class WhatsNewWindow;

// Battle
class DialogueWindow;
class DieWallsPopup;
class DieWallWindow;
class EntityInfoWindow;
class GameplaySettingsWindow;

// Menu
class CloudSavesPopup;
class GlossaryInfoPopup;
class GlossaryWindow;
class RaterWindow;
class SettingsWindow;
namespace UI::Spellbook {
class MenuSpellbookWindow;
}

// Dice
class Die;
class DieInfoUI;

// Chests
class ChestContentsInfoPopup;
class ChestOpenWindow;
class ChestReward;
class PromoChestWindow;

// Shop
class ConfirmCloseStarterPackPopupWindow;
class NoAdsWindow;
class NoEnergyWindow;
class OffersScheduleWindow;
class SpecialOfferPopupWindow;
class SpecialOfferRewardPopupWindow;
class StarterPackPopupWindow;
namespace Shop::SpecialOffers {
class SpecialOffer;
}

/// The one place where popups are made: `WindowController::Instance()->Show_InfoPopup(text)`. The menu and the battle
/// each have one. It holds a template for every kind of window, which WindowControllerLayout.cpp sets; a feature
/// defines its operations beside its windows, most of them as `Make(doorWindow).Init(door)`.
class WindowController final : public Core::Controller<WindowController> {
public:
    using Action = std::function<void()>;
    using Request = std::function<void(WindowController&)>;

    /// For callers that may run while no scene has a controller. The request is then held until the menu has started.
    static void WhenAvailable(Request request);
    /// Set in the menu.
    bool takesHeldRequests = false;

    // Standard popups

    /// Both take a finished text. Either action may be empty; closing by the back key runs neither.
    void Show_ConfirmationWindow(std::string description, Action confirmAction, Action cancelAction = {});
    void Show_InfoPopup(std::string text);
    void Show_WhatsNewWindow();
    /// Replaces the open hint.
    void ShowTutorialHintWindow(const std::string& hintTextID, bool showOnTop, bool showFade, bool showConfirmBttn,
                                Action confirmBttnAction, bool shadowLock,
                                const std::vector<std::string>& descParams = {});
    void HideTutorialHintWindow();
    bool IsTutorialHintWindowOpened() const;

    Template<ConfirmationWindow> confirmationWindow;
    Template<InfoPopup> informationWindow;
    Template<TutorialHintWindow> tutorialHintWindow;
    Template<WhatsNewWindow> whatsNewWindow;

    // Battle

    void ShowEntityInfo(HeroEntity& hero);
    void ShowEntityInfo(EnemyEntity& selected, const std::vector<Ref<EnemyEntity>>& enemies);
    /// For the menu: the figures of the hero's present tier.
    void ShowEntityInfo(const ContentHeroes::ParsedHero& hero);
    void ShowDieWallsInfo(Die& die);
    /// Does nothing while the pause window is the current one.
    void ShowDieWallsInfo(GameplayDie& selected, const GameplayDice& dice);
    void OpenDieWallWindow(const ContentDice::ParsedDieSide& side, DieType dieType, std::string title);
    void ShowGameplaySettingsWindow();
    /// Whether the pause window is the current one; it is not while its question is open.
    bool IsGameplaySettingsWindowOpened() const;
    DialogueWindow& ShowDialoguePopup(const ContentWorld::ParsedDialogue& dialogue);

    Template<EntityInfoWindow> entityInfoPopup;
    Template<DieWallsPopup> dieWallsPopup;
    Template<DieWallWindow> dieWallWindow;
    Template<GameplaySettingsWindow> gameplaySettingsWindow;
    Template<DialogueWindow> dialogueWindow;

    // Menu

    void Show_SettingsWindow();
    /// `onClosed` may be empty.
    void ShowCloudSavesPopup(Action onClosed);
    /// After the rewards that are still flying to their counters have landed.
    void Show_RaterWindow();
    /// Closing it lets a paused battle run again.
    void Show_GlossaryWindow();
    void Show_GlossaryInfo(const ContentSpells::ParsedSpell& spell);
    void OpenMenuSpellBookPopup();

    Template<SettingsWindow> settingsWindow;
    Template<CloudSavesPopup> cloudSavesPopup;
    Template<RaterWindow> raterWindow;
    Template<GlossaryWindow> glossaryWindow;
    Template<GlossaryInfoPopup> glossaryInfoPopup;
    Template<UI::Spellbook::MenuSpellbookWindow> menuSpellbookWindow;

    // Dice

    /// With `hideBottomBar` the menu's bottom bar is away while the window is open.
    void ShowDieInfoUi(Die& die, bool hideBottomBar);
    /// The die window that was made last. None once that is destroyed.
    const Ref<DieInfoUI>& CurrentDieInfoUI() const { return currentDieInfoUI; }
    void SetCurrentDieInfoUI(Ref<DieInfoUI> window) { currentDieInfoUI = std::move(window); }

    Template<DieInfoUI> dieInfoUI;

    // Chests

    /// The reward has been granted already.
    void Show_ChestOpenWindow(const ContentShop::ParsedChest& chest, CurrencySource source,
                              std::shared_ptr<ChestReward> reward);
    void ShowChestContentsInfo(const ContentShop::ParsedChest& selectedChest);
    void Show_PromoChestWindow();

    Template<ChestOpenWindow> chestOpenWindow;
    Template<ChestContentsInfoPopup> chestContentsInfoPopup;
    Template<PromoChestWindow> promoChestWindow;

    // Shop

    void ShowNoEnergyWindow();
    /// Closes the open offer popups first.
    void ShowNoAdsWindow();
    /// Does nothing for an offer that is not on show, or while the no-ads window is.
    void Show_SpecialOfferWindow(Shop::SpecialOffers::SpecialOffer& offer);
    /// The offer has been granted already.
    void Show_SpecialOfferRewardWindow(Shop::SpecialOffers::SpecialOffer& offer);
    /// Either action may be empty.
    void Show_ConfirmationStarterPackWindow(Action confirmAction, Action cancelAction = {});
    void ShowOffersScheduleWindow();

    Template<NoEnergyWindow> noEnergyWindow;
    Template<NoAdsWindow> noAdsWindow;
    Template<SpecialOfferPopupWindow> specialOfferWindow;
    Template<SpecialOfferPopupWindow> specialOfferPerDayWindow;
    Template<StarterPackPopupWindow> starterPackWindow;
    Template<ConfirmCloseStarterPackPopupWindow> confirmationStarterPackWindow;
    Template<SpecialOfferRewardPopupWindow> specialOfferRewardWindow;
    Template<SpecialOfferRewardPopupWindow> specialOfferPerDayRewardWindow;
    Template<SpecialOfferRewardPopupWindow> starterPackRewardWindow;
    Template<OffersScheduleWindow> offersScheduleWindow;

    /// Makes the next settings, glossary and chest windows out of sight, a window or a part of one at a time (the
    /// chest window's reward items and texts, then the glossary's effects rows and texts), so that opening one has
    /// little more to do than wake it and fill it. Returns whether it did something, which it does until all three are
    /// made and ready. A window made ahead sleeps until it is shown, and so reads what holds then.
    bool MakeWindowsAhead();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// A new window, drawn above those made before it.
    template <class T>
    static T& Make(const Template<T>& kind) {
        return kind.Instantiate(Layer());
    }
    /// The same, but the one made ahead if there is one.
    template <class T>
    static T& Make(const Template<T>& kind, Ref<T>& madeAhead) {
        T* window = std::exchange(madeAhead, {}).Get();
        if (!window)
            return Make(kind);
        window->GetNode().SetParent(Layer());
        return *window;
    }
    /// Makes a window of the kind where windows made ahead wait, unless one waits there. Whether it made one.
    template <class T>
    bool MakeAhead(const Template<T>& kind, Ref<T>& madeAhead) {
        if (madeAhead || !kind)
            return false;
        madeAhead = kind.Instantiate(Ahead());
        return true;
    }
    static Node& Layer();
    /// Where windows made ahead wait, asleep.
    Node& Ahead();
    Routine OpenRaterOnceLanded();

    Ref<DieInfoUI> currentDieInfoUI;
    Ref<NoAdsWindow> shownNoAdsWindow;
    Ref<Node> ahead;
    Ref<SettingsWindow> settingsWindowAhead;
    Ref<GlossaryWindow> glossaryWindowAhead;
    Ref<ChestOpenWindow> chestOpenWindowAhead;
    bool sceneIsEnding = false;
};

} // namespace Kestrun
