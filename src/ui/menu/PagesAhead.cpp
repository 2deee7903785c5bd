#include "ui/menu/PagesAhead.h"

#include "engine/input/Input.h"
#include "engine/text/Fonts.h"
#include "engine/time/Clock.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/ShopUI.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/offer_grids/OffersGrid.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <utility>

namespace Kestrun {
namespace {

using Shop::SpecialOffers::SpecialOfferPerDay;
using UI::MainMenu::AdRewards::AdRewardPanel;
using UI::MainMenu::SpecialOffers::OffersListGrid;

/// The day by which the offers of the day go on sale.
DateTime OffersDay() {
    return SpecialOfferPerDay::DebugTime().Date();
}

bool Hidden(const Node& node) {
    return !node.IsActiveInHierarchy();
}

void NoteActivity(Node& node, std::vector<std::pair<Node*, bool>>& activity) {
    activity.emplace_back(&node, node.IsActiveSelf());
    for (const auto& child : node.Children())
        NoteActivity(*child, activity);
}

/// Fills a hidden subtree, and then puts back which of its nodes are active. Nothing is freed before the frame ends.
/// Returns what `fill` does.
template <class Fill>
bool KeepingActivity(Node& root, Fill fill) {
    std::vector<std::pair<Node*, bool>> activity;
    NoteActivity(root, activity);
    const bool filled = fill();
    for (const auto& [node, active] : activity)
        node->SetActive(active);
    return filled;
}

} // namespace

PagesAhead::PagesAhead(std::vector<Ref<MenuScreen>> pages, std::vector<Ref<Text>> alongside)
    : screens(std::move(pages)), texts(std::move(alongside)) {
    for (const auto& screen : screens) {
        const Node& node = screen->GetNode();
        for (OffersListGrid* grid : node.GetAllInChildren<OffersListGrid>(IncludeInactive::Yes))
            grids.emplace_back(*grid);
        for (HeroScreenUI* list : node.GetAllInChildren<HeroScreenUI>(IncludeInactive::Yes))
            heroLists.emplace_back(*list);
        for (HeroUpgradesPanel* panel : node.GetAllInChildren<HeroUpgradesPanel>(IncludeInactive::Yes))
            heroTiers.emplace_back(*panel);
        if (auto* found = node.GetInChildren<ShopUI>(IncludeInactive::Yes))
            shop = *found;
        if (auto* found = node.GetInChildren<AdRewardPanel>(IncludeInactive::Yes))
            ladder = *found;
    }
    const auto lookAgainOn = [this](auto& event) {
        changes += event.Subscribe([lookAgain = lookAgain](const auto&...) { *lookAgain = true; });
    };
    lookAgainOn(Input::OnReleased);
    lookAgainOn(MenuController::OnScreenOpened);
    lookAgainOn(MenuController::OnScreenClosed);
    lookAgainOn(WindowManager::OnWindowClosed);
    lookAgainOn(SpecialOffersManager::OffersChangedEvent);
    // The back key closes them as a tap would, but without one.
    for (const auto& list : heroLists)
        lookAgainOn(list->heroInfoUI->OnBackClose);
}

bool PagesAhead::Make(std::chrono::microseconds budget) {
    if (finishedOn && !*lookAgain && *finishedOn == OffersDay())
        return false;
    *lookAgain = false;
    finishedOn.reset();
    end = Clock::now() + budget;
    begun = false;
    while (Clock::now() < end) {
        switch (MakeOne()) {
        case Step::Made: break;
        case Step::Waiting: return true;
        case Step::Finished: finishedOn = OffersDay(); return false;
        }
    }
    return true;
}

bool PagesAhead::Fits(Kind kind) const {
    const Pace& pace = paces[static_cast<std::size_t>(kind)];
    return !begun || !pace.underWay || Clock::now() + pace.longest <= end;
}

// The longest of the last steps counts for less with every step after it.
void PagesAhead::Took(Kind kind, double start) {
    Pace& pace = paces[static_cast<std::size_t>(kind)];
    const auto took =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ThreadSeconds() - start));
    pace.longest = std::max(took, pace.longest * 3 / 4);
    pace.underWay = true;
    begun = true;
}

bool PagesAhead::RanOut(Kind kind) {
    return std::exchange(paces[static_cast<std::size_t>(kind)].underWay, false) && begun;
}

template <class Work>
std::optional<PagesAhead::Step> PagesAhead::Try(Kind kind, Work work) {
    if (!Fits(kind))
        return Step::Waiting;
    const double start = ThreadSeconds();
    if (work()) {
        Took(kind, start);
        return Step::Made;
    }
    if (RanOut(kind))
        return Step::Waiting;
    return std::nullopt;
}

template <class Work>
PagesAhead::Step PagesAhead::Once(Kind kind, Work work) {
    if (!Fits(kind))
        return Step::Waiting;
    const double start = ThreadSeconds();
    work();
    Took(kind, start);
    return Step::Made;
}

// A list is noted whole at every step, so one that is filled is not looked at again.
template <class List>
std::optional<PagesAhead::Step> PagesAhead::FillCards(const std::vector<Ref<List>>& lists, std::size_t& filled,
                                                      Kind kind) {
    for (; filled < lists.size(); ++filled) {
        const Ref<List>& list = lists[filled];
        if (list && Hidden(list->GetNode())) {
            if (const auto step = Try(kind, [&list] {
                    return KeepingActivity(list->GetNode(), [&list] { return list->FillCardAhead(); });
                }))
                return step;
        }
    }
    return std::nullopt;
}

// Texts are many and each is quick, so they go on while they fit rather than one to a call, which would look over
// everything before them again each time. The shop is laid out once they are typeset, which the layout would otherwise
// do at once, and its texts are set in their boxes twice: letters that were still being made were stood in for, so
// once they are all made, they are set again, which redoes only those.
std::optional<PagesAhead::Step> PagesAhead::ReadyTexts() {
    using enum LaidOutAhead::Stage;
    if (!textsAhead) {
        textsAhead.emplace(std::exchange(texts, {}), shop ? &shop->GetNode() : nullptr, [shop = shop](Node& root) {
            KeepingActivity(root, [&shop] {
                shop->LayOutAhead();
                return false;
            });
        });
    }
    for (const auto& [stage, kind] : {std::pair{Typesetting, Kind::Typeset}, std::pair{LayingOut, Kind::LayOut},
                                      std::pair{SettingInBoxes, Kind::InBox}}) {
        for (;;) {
            while (textsAhead->Next() == stage) {
                if (!Fits(kind))
                    return Step::Waiting;
                const double start = ThreadSeconds();
                textsAhead->Step();
                Took(kind, start);
            }
            if (stage != SettingInBoxes || textsSetAgain)
                break;
            if (textsAhead->IsLaidOut() && Fonts::Shared().Atlas().IsMaking())
                return Step::Waiting;
            textsAhead->SetInBoxesAgain();
            textsSetAgain = true;
        }
        if (RanOut(kind))
            return Step::Waiting;
    }
    return std::nullopt;
}

// Cards, rows and tiles come first, so that their texts are typeset with the rest.
PagesAhead::Step PagesAhead::MakeOne() {
    for (const auto& grid : grids) {
        if (grid && Hidden(grid->GetNode())) {
            if (const auto step = Try(Kind::OfferCard, [&grid] { return grid->MakeCardAhead(); }))
                return *step;
        }
    }
    for (const auto& list : heroLists) {
        if (list && Hidden(list->GetNode())) {
            if (const auto step = Try(Kind::HeroCard, [&list] { return list->MakeCardAhead(); }))
                return *step;
        }
    }
    for (const auto& panel : heroTiers) {
        if (panel && Hidden(panel->GetNode())) {
            if (const auto step = Try(Kind::TierRow, [&panel] { return panel->MakeRowAhead(); }))
                return *step;
        }
    }
    if (ladder && Hidden(ladder->GetNode())) {
        if (const auto step = Try(Kind::LadderPart, [this] { return ladder->MakePartAhead(); }))
            return *step;
    }
    if (const auto step = FillCards(grids, gridsFilled, Kind::OfferFill))
        return *step;
    if (const auto step = FillCards(heroLists, heroListsFilled, Kind::HeroFill))
        return *step;
    if (shop && Hidden(shop->GetNode()) && !stocked) {
        return Once(Kind::Stock, [this] {
            KeepingActivity(shop->GetNode(), [this] {
                shop->StockAhead();
                return false;
            });
            stocked = true;
        });
    }
    if (RanOut(Kind::Stock))
        return Step::Waiting;
    // Not while a window shows, which would have to share its frames.
    if (const auto& windows = WindowController::Instance(); windows && !WindowManager::Instance()->IsWindowActive()) {
        if (const auto step = Try(Kind::Windows, [&windows] { return windows->MakeWindowsAhead(); }))
            return *step;
    }
    // A page at a time, as a large one takes a while to search.
    if (screensSearched < screens.size()) {
        return Once(Kind::Search, [this] {
            const Ref<MenuScreen>& screen = screens[screensSearched++];
            if (screen && Hidden(screen->GetNode())) {
                for (Text* text : screen->GetNode().GetAllInChildren<Text>(IncludeInactive::Yes))
                    texts.emplace_back(*text);
            }
        });
    }
    if (RanOut(Kind::Search))
        return Step::Waiting;
    if (const auto step = ReadyTexts())
        return *step;
    // Last, as it readies what opens from a page rather than the page itself.
    for (const auto& list : heroLists) {
        if (list && Hidden(list->heroInfoUI->GetNode())) {
            if (const auto step = Try(Kind::HeroDetails, [&list] { return list->ReadyAhead(); }))
                return *step;
        }
    }
    return Step::Finished;
}

} // namespace Kestrun
