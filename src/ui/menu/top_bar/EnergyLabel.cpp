/*
 * Keeps the energy counter and its tooltip up to date. A change of energy, or enabling, leads to a
 * refresh that chooses between the limited and the unlimited counter and rewrites the amount and
 * both times. A tap shows the tooltip for a few seconds.
 */
#include "ui/menu/top_bar/EnergyLabel.h"

#include "content/remote/RemoteConfig.h"
#include "data/energy/EnergyManager.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/text/FormatHelper.h"

#include <fmt/format.h>

namespace Kestrun {
namespace {

constexpr float TooltipSeconds = 5.f;

} // namespace

void EnergyLabel::OnEnable() {
    subscriptions += EnergyManager::EnergyChangedEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void EnergyLabel::Refresh() {
    if (!RemoteConfig::EnergyOn()) {
        // The triangle stands beside this node and not below it, so it still shows once the label
        // has switched itself off.
        triangle->SetActive(true);
        SetActive(false);
        return;
    }
    const bool unlimited = GameData::AccountData().NoEnergyActive();
    noEnergyGroup->SetActive(unlimited);
    energyGroup->SetActive(!unlimited);

    amountLabel->SetText(fmt::format("{} / {}", EnergyManager::Energy(), EnergyManager::EnergyMax()));
    // Energy may go above its maximum, so the full look is kept there as well: 35 of 30 counts as
    // full.
    maxGroup->SetActive(EnergyManager::Energy() >= EnergyManager::EnergyMax());

    using Utility::Core::FormatHelper::TimeCompact;
    nextLabel->SetText("NEXT: " + TimeCompact(EnergyManager::TimeTillChange()));
    maxLabel->SetText("MAX:  " + TimeCompact(EnergyManager::TimeTillMax()));
}

void EnergyLabel::ShowTooltip() {
    // Only exactly at the maximum: above it, after a refill, the tooltip opens with its timers at zero.
    if (EnergyManager::Energy() == EnergyManager::EnergyMax())
        return;
    tooltipGroup->SetActive(true);
    // Drops the hiding left from an earlier tap. Otherwise a second tap after 4 seconds would show
    // the tooltip for only 1 more instead of a full 5.
    CancelAllCalls();
    CallLater(TooltipSeconds, [this] { HideTooltip(); });
}

} // namespace Kestrun
