/*
 * Lays out the week's die offers. For each day from Monday to Saturday `Init` looks up the die
 * type sold and shows that type's weekday row and its Sunday place. Every entry is hidden first,
 * so a type sold on none of these days stays out of sight. `offerSchedules` and both layout groups
 * must be filled before `Init` runs.
 */
#include "shop/view/windows/OffersScheduleWindow.h"

#include "engine/input/Input.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/widgets/TileLayoutGroup.h"

#include <algorithm>
#include <array>

namespace Kestrun {
namespace {

// Their order is the order of the rows. Sunday is absent because it has a grid of its own, which
// gathers the types found for these days.
constexpr std::array Weekdays{
    std::pair{Weekday::Monday, "Monday"},       std::pair{Weekday::Tuesday, "Tuesday"},
    std::pair{Weekday::Wednesday, "Wednesday"}, std::pair{Weekday::Thursday, "Thursday"},
    std::pair{Weekday::Friday, "Friday"},       std::pair{Weekday::Saturday, "Saturday"},
};

/// `None` for a day without an offer.
DieType DieTypeSoldOn(Weekday day) {
    for (const auto& offer : SpecialOffersManager::Instance()->AllSpecialOffers()) {
        // Offers of other classes give null here and are passed over. The first daily offer that
        // covers the day wins.
        const auto* daily = dynamic_cast<const SpecialOfferPerDay*>(offer.Get());
        if (daily && std::ranges::count(daily->AvailableDays(), day) > 0)
            return daily->Content().dieType;
    }
    return DieType::None;
}

} // namespace

// The window manager would give the back key to the popup underneath.
void OffersScheduleWindow::OnEnable() {
    subscriptions += Input::InterceptBack([this] { CloseWindow(); });
}

void OffersScheduleWindow::Init() {
    for (const auto& [type, entry] : offerSchedules) {
        entry.parent->SetActive(false);
        entry.categoryInSunday->SetActive(false);
    }

    int position = 0;
    for (const auto& [day, name] : Weekdays) {
        const auto found = offerSchedules.find(DieTypeSoldOn(day));
        // A day whose type has no entry uses up no position: with offers on Monday and Wednesday
        // only, their rows get positions 0 and 1.
        if (found == offerSchedules.end())
            continue;
        const OfferSchedule& entry = found->second;
        entry.dayLabel->SetText(name);
        for (const Ref<Node>& node : {entry.parent, entry.categoryInSunday}) {
            node->SetActive(true);
            node->SetSiblingIndex(position);
        }
        ++position;
    }

    Layout::Flush();
    offerScheduleLayoutGroup->RebuildLayout();
    sundayCategoryLayoutGroup->RebuildLayout();
}

} // namespace Kestrun
