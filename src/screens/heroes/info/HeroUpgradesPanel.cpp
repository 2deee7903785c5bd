#include "screens/heroes/info/HeroUpgradesPanel.h"

#include "data/save/GameData.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "ui/widgets/ScrollRectExtensions.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Kestrun {
namespace {

std::size_t MostTiers() {
    const auto& heroes = ContentHeroes::Instance().heroes;
    const auto most = std::ranges::max_element(heroes, {}, [](const auto& hero) { return hero.heroTiers.size(); });
    return most != heroes.end() ? most->heroTiers.size() : 0;
}

} // namespace

// After the layout has placed the rows, and everything that moves the list has moved it.
void HeroUpgradesPanel::OnEnable() {
    subscriptions += Application::Current().On(FramePhase::Layout).Subscribe([this] { ShowRowsInView(); });
}

void HeroUpgradesPanel::Show(const ContentHeroes::ParsedHero& hero) {
    SetActive(true);
    SetHero(hero);
}

void HeroUpgradesPanel::SetHero(const ContentHeroes::ParsedHero& hero) {
    while (heroUpgradeRows.size() < hero.heroTiers.size())
        AddRow();
    if (heroUpgradeRows.empty())
        return;

    // What another hero's rows showed is out of date; what is in view is filled in again before it is drawn.
    if (std::exchange(heroContent, &hero) != &hero) {
        for (const auto& row : heroUpgradeRows)
            row->HideFace();
    }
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

bool HeroUpgradesPanel::MakeRowAhead() {
    if (heroUpgradeRows.size() >= MostTiers())
        return false;
    AddRow();
    return true;
}

// Every row sets its texts in the same styles.
void HeroUpgradesPanel::ReadyAhead(const ContentHeroes::ParsedHero& hero,
                                   const ContentHeroes::ParsedHeroTier& tier) const {
    if (!heroUpgradeRows.empty())
        heroUpgradeRows.front()->ReadyAhead(hero, tier);
}

// A row is filled in a little before it comes into view, lest something that reaches out of it be missed.
void HeroUpgradesPanel::ShowRowsInView() const {
    const Rect view = scrollRect->View().WorldRect();
    bool shown = false;
    for (const auto& row : heroUpgradeRows) {
        const Node& node = row->GetNode();
        if (!node.IsActiveSelf() || row->IsFaceShown())
            continue;
        const Rect rect = node.WorldRect();
        const Vec2 margin(0.f, rect.Height() / 4.f);
        if (!Rect{rect.min - margin, rect.max + margin}.Intersection(view).IsEmpty()) {
            row->ShowFace();
            shown = true;
        }
    }
    // The layout of this frame has run already.
    if (shown)
        Layout::Flush();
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
    // Rows made ahead stand for no tier yet.
    if (!heroContent)
        return {};
    const auto rows = heroUpgradeRows | std::views::take(std::max(0, count));
    return {rows.begin(), rows.end()};
}

void HeroUpgradesPanel::ToggleScrollLock(bool lock) const {
    scrollRect->SetEnabled(!lock);
}

} // namespace Kestrun
