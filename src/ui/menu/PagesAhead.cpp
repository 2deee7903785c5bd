#include "ui/menu/PagesAhead.h"

#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "shop/view/ShopUI.h"
#include "shop/view/offer_grids/OffersGrid.h"
#include "ui/menu/MenuScreen.h"

#include <algorithm>

namespace Kestrun {
namespace {

using UI::MainMenu::SpecialOffers::OffersListGrid;

bool Hidden(const Node& node) {
    return !node.IsActiveInHierarchy();
}

void NoteActivity(Node& node, std::vector<std::pair<Node*, bool>>& activity) {
    activity.emplace_back(&node, node.IsActiveSelf());
    for (const auto& child : node.Children())
        NoteActivity(*child, activity);
}

/// Fills a hidden subtree, and then puts back which of its nodes are active. Nothing is freed before the frame ends.
template <class Fill>
bool KeepingActivity(Node& root, Fill fill) {
    std::vector<std::pair<Node*, bool>> activity;
    NoteActivity(root, activity);
    const bool more = fill();
    for (const auto& [node, active] : activity)
        node->SetActive(active);
    return more;
}

} // namespace

PagesAhead::PagesAhead(std::vector<Ref<MenuScreen>> pages) : screens(std::move(pages)) {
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
    }
}

bool PagesAhead::Make(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    while (Clock::now() < end) {
        if (!MakeOne())
            return false;
    }
    return true;
}

// Cards, rows and tiles come first, so that their texts are typeset with the rest.
bool PagesAhead::MakeOne() {
    for (const auto& grid : grids) {
        if (grid && Hidden(grid->GetNode()) && grid->MakeCardAhead())
            return true;
    }
    for (const auto& list : heroLists) {
        if (list && Hidden(list->GetNode()) && list->MakeCardAhead())
            return true;
    }
    for (const auto& panel : heroTiers) {
        if (panel && Hidden(panel->GetNode()) && panel->MakeRowAhead())
            return true;
    }
    for (; gridsFilled < grids.size(); ++gridsFilled) {
        const auto& grid = grids[gridsFilled];
        if (grid && Hidden(grid->GetNode()) &&
            KeepingActivity(grid->GetNode(), [&grid] { return grid->FillCardAhead(); }))
            return true;
    }
    for (const auto& list : heroLists) {
        if (list && Hidden(list->GetNode()) &&
            KeepingActivity(list->GetNode(), [&list] { return list->FillCardAhead(); }))
            return true;
    }
    if (shop && Hidden(shop->GetNode())) {
        KeepingActivity(shop->GetNode(), [this] {
            shop->StockAhead();
            return false;
        });
        shop = {};
        return true;
    }
    // A page at a time, as a large one takes a while to search.
    if (screensSearched < screens.size()) {
        const Ref<MenuScreen>& screen = screens[screensSearched++];
        if (screen && Hidden(screen->GetNode())) {
            for (Text* text : screen->GetNode().GetAllInChildren<Text>(IncludeInactive::Yes))
                texts.emplace_back(*text);
        }
        return true;
    }
    while (nextText < texts.size()) {
        const Ref<Text>& text = texts[nextText++];
        if (text && Hidden(text->GetNode())) {
            text->PreferredWidth();
            return true;
        }
    }
    texts.clear();
    // Last, as it readies what opens from a page rather than the page itself.
    return std::ranges::any_of(heroLists, [](const Ref<HeroScreenUI>& list) {
        return list && Hidden(list->heroInfoUI->GetNode()) && list->ReadyAhead();
    });
}

} // namespace Kestrun
