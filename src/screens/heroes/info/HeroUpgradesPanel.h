#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class ScrollView;
}

namespace Kestrun {

class HeroUpgradeRow;

/// A hero's tiers as a ladder, the first at the bottom. A row shows its face once it comes into view, and keeps it
/// until another hero is shown.
class HeroUpgradesPanel final : public Component {
public:
    /// Scrolls to the tier that the hero has reached.
    void SetHero(const ContentHeroes::ParsedHero& hero);
    void Show(const ContentHeroes::ParsedHero& hero);
    void Hide() { SetActive(false); }
    void Refresh() const;
    void ScrollToRow(const Node& row) const;

    // For the tutorials.

    /// The rows of the lowest tiers, from tier 1 up. There are none until a hero has been shown.
    std::vector<Ref<HeroUpgradeRow>> TakeHeroUpgradeRow(int count) const;
    void ToggleScrollLock(bool lock) const;

    /// While the panel is hidden: makes one more of the rows that the heroes' tiers need. Whether it made one.
    bool MakeRowAhead();
    /// Readies ahead what a row needs to show a tier of a hero, once there is a row.
    void ReadyAhead(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const;

    /// A tier was bought.
    Event<> OnUpgrade;

    Template<HeroUpgradeRow> heroUpgradeRowTemplate;
    Ref<ScrollView> scrollRect;

private:
    void OnEnable() override;

    void AddRow();
    void ShowRowsInView() const;

    /// From tier 1 up.
    std::vector<Ref<HeroUpgradeRow>> heroUpgradeRows;
    const ContentHeroes::ParsedHero* heroContent = nullptr;
};

} // namespace Kestrun
