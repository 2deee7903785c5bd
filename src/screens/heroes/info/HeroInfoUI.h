#pragma once

#include "content/ContentHeroes.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "ui/widgets/TabController.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;
class DieTypeTab;
class DieView;
class HeroOverview;
class HeroUpgradesPanel;
class MergeDuplicatesPopup;
class PulsatingUIElement;
class TileLayoutGroup;

/// One hero's details: an overview, and under it a tab each for the story, the tiers to buy, and every type of die
/// that the hero can carry.
class HeroInfoUI final : public Component {
public:
    /// Always starts on the upgrades.
    void Show(const ContentHeroes::ParsedHero& hero);
    void Refresh();
    /// Closes only the merge popup while that is open.
    void Back();

    void OnTabSelected(const Tab& tab);
    void OpenMergeDuplicatesPopup() const;
    void ShowTutorialPopup() const;

    // For the tutorials.
    void LockBackBtn(bool lock) const;
    void LockMergeBtn(bool lock) const;
    /// Keeps the upgrades in view.
    void LockOtherTabs(bool lock) const;
    void LockContent() const { contentLock->SetActive(true); }
    void UnlockContent() const { contentLock->SetActive(false); }

    /// The back button has closed the panel.
    Event<> OnBackClose;
    /// A tier was bought.
    Event<>& OnUpgrade() const;

    Ref<HeroOverview> heroOverview;
    Ref<Node> storyPanel;
    Ref<Text> heroStoryText;
    Ref<HeroUpgradesPanel> heroUpgradesPanel;
    Ref<TabController> panelTabController;
    Ref<Tab> storyTab;
    Ref<Tab> upgradesTab;
    /// By the value of `DieType`.
    std::vector<Ref<DieTypeTab>> diceTabs;
    Ref<Node> contentLock;
    Ref<Node> backBtnLock;
    Ref<Node> mergeLock;
    Ref<Button> backBtn;
    Ref<Button> mergeBtn;
    Ref<PulsatingUIElement> pulsatingUIElement;
    Ref<MergeDuplicatesPopup> mergeDuplicatesPopup;
    Ref<Node> dieGroup;
    Template<DieView> dieViewPrefab;
    Ref<TileLayoutGroup> dieViewParent;

private:
    void OnEnable() override;
    void OnStart() override;

    void RefreshMergeIndicatorStatus(bool canUpgrade) const;
    void ShowDiceTabs() const;
    void ShowDicePanel(DiceScreenUI::DieTypeFilter filter);
    void HideDicePanel() const { dieGroup->SetActive(false); }
    void RefreshDicePanel();
    std::vector<Ref<Die>> ListedDice() const;
    void AddDieView();

    std::vector<Ref<DieView>> dieViewList;
    DieType dieType = DieType::Hero;
    const ContentHeroes::ParsedHero* heroContent = nullptr;
};

/// The row of tabs in a hero's details.
class HeroInfoUITabController final : public TabController {
public:
    Ref<HeroInfoUI> heroInfoUI;

private:
    void OnTabSelected(Tab& tab, bool /*byUser*/) override { heroInfoUI->OnTabSelected(tab); }
};

} // namespace Kestrun
