/*
 * Plays the menu by finding nodes by name and tapping them. The public actions and the Do
 * overloads are sequences of Tap, which relies on Reach to clear windows away and scroll the
 * target into view. Reach closes them through Dismiss, one per glance. No progress is remembered
 * between calls: each step looks at the screen anew. When the expected node does not turn up in
 * time, a Failure with the node tree ends the run.
 */
#include "playtest/touch/MenuPlayer.h"

#include "battle/GameplayController.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "data/campaign/BattleManager.h"
#include "data/heroes/HeroManager.h"
#include "engine/widgets/controls/Control.h"
#include "playtest/driver/Driver.h"
#include "shop/view/chests/ShopChestsTab.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Playtest {

using namespace Kestrun;

namespace {

/// Long enough for a page or a window to come to rest, and for a popup that a tap has set off to appear.
constexpr double GlanceSeconds = 0.5;
constexpr double SummarySeconds = 3.0;
// At half a second each, that is 20 seconds of waiting before DismissPopups or Reach gives up.
constexpr int MostGlances = 40;
/// The ways out of a popup, the most harmless first.
constexpr std::array Exits{"Close", "Back", "Confirm"};

Window* OpenWindow() {
    return WindowManager::Instance()->CurrentActiveWindow();
}

std::string TabOf(ChestType type) {
    const auto& panel = Required(Sight::FindActive("ChestsPanel"), "panel of chests");
    for (const auto* tab : panel.GetAllInChildren<ShopChestsTab>()) {
        if (tab->ChestType() == type)
            return "ChestsPanel/" + tab->GetNode().Name();
    }
    // Thrown when the content has a chest whose type no tab in the panel shows.
    throw Failure("The shop has no tab for chests of type {}", static_cast<int>(type));
}

std::string TileOf(const ContentShop::ParsedChest& chest) {
    // Compares addresses, so the chest must be the element in ContentShop's own list and not a
    // copy. Tiles are numbered from 1 within a type: with types A, B, A, A the fourth chest is
    // Chest3.
    const auto isUpToIt = [&](const auto& other) { return other.chestType == chest.chestType && &other <= &chest; };
    return fmt::format("ChestsPanel/Chest{}", std::ranges::count_if(ContentShop::Instance().chests, isUpToIt));
}

} // namespace

void MenuPlayer::Enter() const {
    game.Until("the age gate or the menu", [this] { return Driver::IsInMenu() || game.Sees("AgeSlider"); });
    if (!Driver::IsInMenu()) {
        game.Wait(GlanceSeconds);
        // AnswerAgeGate does not go through Tap, so the look that precedes a tap has to be made
        // here.
        Look();
        game.AnswerAgeGate();
    }
}

void MenuPlayer::DismissPopups() const {
    for (int glance = 0; glance < MostGlances; ++glance) {
        // Waits before looking, so that a popup that follows the previous one has time to appear.
        game.Wait(GlanceSeconds);
        if (!OpenWindow())
            return;
        Dismiss(*OpenWindow());
    }
    throw Failure("The popups have no end:\n{}", game.Tree());
}

void MenuPlayer::ChooseLevel(const Level& level) const {
    DismissPopups();
    const Level* last = BattleManager::Instance()->SelectedLevel();
    // The shortcut leads only to the stage after the last one played. After stage 7 it serves for
    // stage 8, while a replay of 7 or a jump to 9 goes through the map.
    if (game.Sees("Summary/NextLevel") && StageOf(level) == StageOf(*last) + 1) {
        Tap("Summary/NextLevel");
    } else {
        OpenMap(level);
        Tap(fmt::format("Level{}", level.worldLevel));
    }
    Tap("LevelDetails/Battle");
}

void MenuPlayer::SetOut(const Outing& outing) const {
    ChooseLevel(LevelAt(outing.stage));
    Tap(fmt::format("Heroes/Hero{}", static_cast<int>(outing.hero)));
    // The first die of the outing gets no tap. For dice 12, 4 and 9, only Die4 and Die9 are
    // tapped.
    for (const int die : outing.dice | std::views::drop(1))
        Tap(fmt::format("Dice/Die{}", die));
    Tap("Equipment/StartBattle");
    game.Until("the battle", [] { return GameplayController::Instance() != nullptr; });
    // Compares addresses: both sides must refer to the same level object in the content.
    if (BattleManager::Instance()->SelectedLevel() != &LevelAt(outing.stage))
        throw Failure("The menu has started another level than {}", outing.ToString());
}

void MenuPlayer::ReadSummary() const {
    game.Until("the menu", Driver::IsInMenu);
    // Nothing is tapped here. Reach clears the windows that lie over the summary, which stays open
    // until OpenPage or ChooseLevel leaves it.
    Reach("Summary/Back");
    game.Wait(SummarySeconds);
    Look();
}

void MenuPlayer::Run(const Errand& errand) const {
    // Picks the Do overload for the errand's type, so a new kind of errand does not compile until
    // it has one.
    std::visit([this](const auto& kind) { Do(kind); }, errand);
}

void MenuPlayer::Do(const OpenChest& errand) const {
    const auto& chest = Required(ContentShop::Instance().GetChest(errand.chestID), "chest {}", errand.chestID);
    // Taken before the purchase, as it decides below whether a confirmation is expected.
    const Price price = chest.Price();
    OpenPage("ShopTab");
    Tap(TabOf(chest.chestType));
    Tap(TileOf(chest) + "/Buy");
    // Only a price in hard currency opens the confirmation. Waiting for it after any other
    // purchase would end in a Failure.
    if (price.amount > 0 && price.currencyType == CurrencyType::Hard)
        Tap("ConfirmationWindow/Confirm");
    Tap("ChestOpenWindow/OpenChest");
    Tap("ChestOpenWindow/Collect");
}

void MenuPlayer::Do(const MergeCards& errand) const {
    const std::string row = fmt::format("MergeRow{}", errand.cardTier);
    OpenHero(errand.hero);
    Tap("OpenMerge");
    Reach(row + "/Slider");
    // Read after Reach, because scrolling moves the row.
    const Rect slider = game.Get(row + "/Slider").WorldRect();
    game.Drag(slider.Centre(), Vec2(slider.max.x, slider.Centre().y));
    Tap(row + "/Merge");
    Tap("MergePopup/Close");
    Tap("HeroInfo/Back");
}

void MenuPlayer::Do(const BuyHeroTier& errand) const {
    OpenHero(errand.hero);
    // The button belongs to the tier above the present one: a hero of tier 2 needs
    // HeroInfo/Tier3/Buy.
    Tap(fmt::format("HeroInfo/Tier{}/Buy", HeroManager::Instance()->GetHero(errand.hero)->Tier() + 1));
    Tap("HeroInfo/Back");
}

void MenuPlayer::Do(const ForgeDie& errand) const {
    TapInDieWindow(errand.dieID, "Forge");
}

void MenuPlayer::Do(const BuySide& errand) const {
    // Tier 2 and face 4 give DieInfoWindow/Tier2/Side4/Buy.
    TapInDieWindow(errand.dieID, fmt::format("Tier{}/Side{}/Buy", errand.tier, errand.face));
}

void MenuPlayer::Do(const BuyRareSpell&) const {
    OpenPage("WorldTab");
    Tap("SpellbookButton");
    Tap("SpellbookWindow/RandomSpell/Buy");
    Tap("SpellbookWindow/Close");
}

void MenuPlayer::OpenPage(const std::string& tab) const {
    // The bottom bar is used from a menu page, so an open summary has to be left first.
    if (game.Sees("Summary"))
        Tap("Summary/Back");
    Tap("BottomBar/" + tab);
    game.Wait(GlanceSeconds);
}

void MenuPlayer::OpenMap(const Level& level) const {
    OpenPage("WorldTab");
    // Counted once, before paging. From world 3 to world 5 it is 2, so NextWorld is tapped twice;
    // at 0 the world is selected without paging.
    const int ahead = static_cast<int>(level.worldID) - BattleManager::Instance()->SelectedWorldID();
    for (int page = 0; page < std::abs(ahead); ++page)
        Tap(ahead > 0 ? "NextWorld" : "PreviousWorld");
    Tap("SelectWorld");
}

void MenuPlayer::OpenHero(HeroID hero) const {
    const auto& heroes = ContentHeroes::Instance().heroes;
    // Cards follow the order of the content and are numbered from 1, so the first hero is
    // HeroCard#1.
    const auto place = std::ranges::find(heroes, hero, &ContentHeroes::ParsedHero::heroID) - heroes.begin();
    OpenPage("HeroTab");
    // A tap by name would count only the cards that are in view.
    const std::string card = fmt::format("HeroCard#{}", place + 1);
    Reach(card);
    Look();
    game.Tap(*Sight::FindActive(card));
}

void MenuPlayer::TapInDieWindow(int dieID, const std::string& name) const {
    OpenPage("DiceTab");
    Tap(fmt::format("Die{}", dieID));
    Tap("DieInfoWindow/" + name);
    Tap("DieInfoWindow/Back");
}

void MenuPlayer::Reach(const std::string& name) const {
    // A window may stay open if the name begins with its name: ChestOpenWindow/Collect keeps
    // ChestOpenWindow and has others closed.
    const auto isInTheWay = [&](const Window* window) { return window && !name.starts_with(window->GetNode().Name()); };
    for (int glance = 0; glance < MostGlances; ++glance) {
        game.Wait(GlanceSeconds);
        if (isInTheWay(OpenWindow())) {
            Dismiss(*OpenWindow());
        } else if (Sight::FindActive(name)) {
            game.ScrollTo(name);
            // A window may have opened while the list scrolled. If so, the next glance deals with
            // it.
            if (!isInTheWay(OpenWindow()))
                return;
        }
    }
    throw Failure("There is no way to \"{}\":\n{}", name, game.Tree());
}

void MenuPlayer::Tap(const std::string& name) const {
    Reach(name);
    Look();
    game.TapWhenReady(name);
}

// A window that is still opening or already closing has no usable exit, and is left for the next glance.
void MenuPlayer::Dismiss(const Window& window) const {
    // The exits form the outer loop, so Close wins over Back wherever each stands among the
    // controls. Controls outside the window are passed over, even if their names match.
    const auto controls = Sight().UsableControls();
    for (const char* exit : Exits) {
        for (const Control* control : controls) {
            if (control->GetNode().Name() == exit && control->GetNode().IsWithin(window.GetNode())) {
                Look();
                game.Tap(control->GetNode());
                return;
            }
        }
    }
}

void MenuPlayer::Look() const {
    if (look)
        look();
}

} // namespace Playtest
