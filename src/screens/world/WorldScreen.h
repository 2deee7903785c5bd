#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

class BattleEquipmentSelectionUI;
class GameResultData;
class LevelSelectionUI;
class SummaryUI;
class WorldSelectionUI;

/// The menu's first page: the player's road into a battle and back. It switches between four panels, which are the
/// worlds, the level map, the equipment and the summary.
class WorldScreen final : public MenuScreenOf<WorldScreen> {
public:
    WorldScreen() : MenuScreenOf(MenuScreenType::WORLD, &GameSoundsSO::menuMap) {}

    void OpenScreen() override;
    void CloseScreen() override;

    void OpenWorldSelection();
    /// Takes the number of a level to select at once, or `LevelSelectionUI::NoLevel`.
    void OpenLevelSelection(int level);
    /// Opens the equipment, if the energy for the selected level is there.
    void OpenHeroSelection();
    /// The world selection stays open under it.
    void OpenSummary(const GameResultData& result);

    void CloseWorldSelection();
    void CloseLevelSelection();
    void CloseHeroSelection();
    void CloseSummary();
    void CloseActivePanels();

    bool IsWorldSelectionActive() const;
    bool IsLevelSelectionActive() const;
    bool IsHeroSelectionActive() const;
    bool IsSummaryActive() const;

    /// One step back along the road.
    void BttnBackClick();
    /// With the selection as it is stored. It checks neither that nor the energy, so no button leads here.
    void StartBattle();

    Event<> OnSummaryClose;
    Event<> OnHeroSelection;

    Ref<WorldSelectionUI> worldSelection;
    Ref<LevelSelectionUI> levelSelection;
    Ref<BattleEquipmentSelectionUI> battleEquipmentSelection;
    Ref<SummaryUI> summaryUI;
};

} // namespace Kestrun
