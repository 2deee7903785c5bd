#include "screens/heroes/info/HeroUpgradesPanel.h"

#include "data/save/GameData.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "ui/widgets/ScrollRectExtensions.h"

#include <algorithm>
#include <ranges>

namespace Kestrun {

void HeroUpgradesPanel::Show(const ContentHeroes::ParsedHero& hero) {
    SetActive(true);
    SetHero(hero);
}

void HeroUpgradesPanel::SetHero(const ContentHeroes::ParsedHero& hero) {
    while (heroUpgradeRows.size() < hero.heroTiers.size())
        AddRow();
    if (heroUpgradeRows.empty())
        return;

    HeroData& data = GameData::GetHeroData(hero.heroID);
    for (std::size_t i = 0; i < heroUpgradeRows.size(); ++i) {
        const bool hasTier = i < hero.heroTiers.size();
        heroUpgradeRows[i]->SetActive(hasTier);
        if (hasTier)
            heroUpgradeRows[i]->SetHero(data, hero.heroTiers[i]);
    }

    const auto reached = std::ranges::find(heroUpgradeRows, data.UnlockedTier(), &HeroUpgradeRow::HeroTier);
    ScrollToRow((reached != heroUpgradeRows.end() ? *reached : heroUpgradeRows.front())->GetNode());
}

void HeroUpgradesPanel::AddRow() {
    HeroUpgradeRow& row = heroUpgradeRowTemplate.Instantiate(*scrollRect->content);
    heroUpgradeRows.emplace_back(row);
    row.GetNode().SetName(fmt::format("Tier{}", heroUpgradeRows.size()));
    row.GetNode().SetAsFirstSibling();
    row.OnUpgrade.AddListener([this] {
        OnUpgrade.Raise();
        Refresh();
    });
}

void HeroUpgradesPanel::Refresh() const {
    for (const auto& row : heroUpgradeRows)
        row->Refresh();
}

// The row rests one below the middle, which leaves the middle to the tier after it.
void HeroUpgradesPanel::ScrollToRow(const Node& row) const {
    ScrollRectExtensions::ScrollTo(*scrollRect, row, {0.f, -row.Size().y}, true);
}

std::vector<Ref<HeroUpgradeRow>> HeroUpgradesPanel::TakeHeroUpgradeRow(int count) const {
    const auto rows = heroUpgradeRows | std::views::take(std::max(0, count));
    return {rows.begin(), rows.end()};
}

void HeroUpgradesPanel::ToggleScrollLock(bool lock) const {
    scrollRect->SetEnabled(!lock);
}

} // namespace Kestrun
