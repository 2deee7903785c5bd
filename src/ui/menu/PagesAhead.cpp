#include "ui/menu/PagesAhead.h"

#include "engine/text/Fonts.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "shop/view/ShopUI.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/offer_grids/OffersGrid.h"
#include "ui/menu/MenuScreen.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace Kestrun {
namespace {

using UI::MainMenu::AdRewards::AdRewardPanel;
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
        if (auto* found = node.GetInChildren<AdRewardPanel>(IncludeInactive::Yes))
            ladder = *found;
    }
}

bool PagesAhead::Make(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    while (Clock::now() < end) {
        switch (MakeOne()) {
        case Step::Made: break;
        case Step::Waiting: return true;
        case Step::Finished: return false;
        }
    }
    return true;
}

// Cards, rows and tiles come first, so that their texts are typeset with the rest.
PagesAhead::Step PagesAhead::MakeOne() {
    for (const auto& grid : grids) {
        if (grid && Hidden(grid->GetNode()) && grid->MakeCardAhead())
            return Step::Made;
    }
    for (const auto& list : heroLists) {
        if (list && Hidden(list->GetNode()) && list->MakeCardAhead())
            return Step::Made;
    }
    for (const auto& panel : heroTiers) {
        if (panel && Hidden(panel->GetNode()) && panel->MakeRowAhead())
            return Step::Made;
    }
    if (ladder && Hidden(ladder->GetNode()) && ladder->MakeTabAhead())
        return Step::Made;
    for (; gridsFilled < grids.size(); ++gridsFilled) {
        const auto& grid = grids[gridsFilled];
        if (grid && Hidden(grid->GetNode()) &&
            KeepingActivity(grid->GetNode(), [&grid] { return grid->FillCardAhead(); }))
            return Step::Made;
    }
    for (const auto& list : heroLists) {
        if (list && Hidden(list->GetNode()) &&
            KeepingActivity(list->GetNode(), [&list] { return list->FillCardAhead(); }))
            return Step::Made;
    }
    if (shop && Hidden(shop->GetNode()) && !stocked) {
        KeepingActivity(shop->GetNode(), [this] {
            shop->StockAhead();
            return false;
        });
        stocked = true;
        return Step::Made;
    }
    // Not while a window shows, which would have to share its frames.
    if (const auto& windows = WindowController::Instance();
        windows && !WindowManager::Instance()->IsWindowActive() && windows->MakeChestOpenWindowAhead())
        return Step::Made;
    // A page at a time, as a large one takes a while to search.
    if (screensSearched < screens.size()) {
        const Ref<MenuScreen>& screen = screens[screensSearched++];
        if (screen && Hidden(screen->GetNode())) {
            for (Text* text : screen->GetNode().GetAllInChildren<Text>(IncludeInactive::Yes))
                texts.emplace_back(*text);
        }
        return Step::Made;
    }
    while (nextText < texts.size()) {
        const Ref<Text>& text = texts[nextText++];
        if (text && Hidden(text->GetNode())) {
            text->PreferredWidth();
            return Step::Made;
        }
    }
    texts.clear();
    // Laid out once its texts are typeset, which the layout would otherwise do at once.
    if (shop && Hidden(shop->GetNode())) {
        KeepingActivity(shop->GetNode(), [this] {
            shop->LayOutAhead();
            return false;
        });
        for (Text* text : shop->GetNode().GetAllInChildren<Text>(IncludeInactive::Yes))
            inBoxes.emplace_back(*text);
        shop = {};
        return Step::Made;
    }
    // Twice: letters that were still being made were stood in for, so once they are all made, the texts are readied
    // again, which redoes only those.
    const GlyphAtlas& atlas = Fonts::Shared().Atlas();
    for (; readyingRound < 2; ++readyingRound, nextInBox = 0) {
        if (readyingRound == 1 && nextInBox < inBoxes.size() && atlas.IsMaking())
            return Step::Waiting;
        while (nextInBox < inBoxes.size()) {
            const Ref<Text>& text = inBoxes[nextInBox++];
            if (text && Hidden(text->GetNode())) {
                text->ReadyToDraw(atlas.PixelsPerUnit());
                return Step::Made;
            }
        }
    }
    inBoxes.clear();
    // Last, as it readies what opens from a page rather than the page itself.
    const bool more = std::ranges::any_of(heroLists, [](const Ref<HeroScreenUI>& list) {
        return list && Hidden(list->heroInfoUI->GetNode()) && list->ReadyAhead();
    });
    return more ? Step::Made : Step::Finished;
}

} // namespace Kestrun
