#include "screens/world/map/LevelSelectionUI.h"

#include "content/assets/AssetsWorlds.h"
#include "core/GameEvents.h"
#include "data/campaign/BattleManager.h"
#include "data/records/WorldData.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/world/WorldLabel.h"
#include "screens/world/map/LevelDetailsPopup.h"
#include "screens/world/map/LevelItemView.h"
#include "screens/world/map/LevelsLayoutBuilder.h"
#include "ui/widgets/ScrollRectExtensions.h"

#include <algorithm>

namespace Kestrun {

namespace {

int CountUnlockedLevels(const WorldData& world) {
    const auto& levels = world.Levels();
    if (levels.empty() || levels.back().IsUnlocked())
        return world.NumberOfLevels();
    return static_cast<int>(std::ranges::find(levels, false, &LevelData::IsUnlocked) - levels.begin());
}

} // namespace

void LevelSelectionUI::OnStart() {
    GameEvents::LevelSelectionInit.Raise();
}

void LevelSelectionUI::Open(int level) {
    const BattleManager& battles = *BattleManager::Instance();
    const int worldID = battles.SelectedWorldID();
    const auto* world = battles.SelectedWorld();
    if (!world) {
        Log::Error("There is no world {} to show the levels of", worldID);
        return;
    }

    worldLabel->SetWorld(worldID);
    if (const auto* art = AssetsWorlds::Instance().GetWorldAsset(world->worldID))
        worldBackground->SetSprite(art->worldSelectionSprite);
    SetActive(true);
    levelsLayoutBuilder->Build(world->levels, CountUnlockedLevels(*battles.GetWorldData(worldID)));
    Layout::Flush();
    FocusNewestLevel();
    OnOpen.Raise();

    if (level != NoLevel)
        SelectLevel(level);
}

void LevelSelectionUI::FocusNewestLevel() {
    LevelItemView* newest = nullptr;
    for (const auto& view : LevelItemsList()) {
        if (BattleManager::Instance()->GetLevelData(view->LevelContent())->IsUnlocked())
            newest = view;
    }
    if (!newest)
        return;
    ScrollRectExtensions::ScrollTo(*levelScrollRect, newest->GetNode(), false);
    newest->SetHighlight(true);
}

void LevelSelectionUI::Close() {
    CloseDetailsPopup();
    SetActive(false);
}

void LevelSelectionUI::CloseDetailsPopup() {
    levelDetailsPopup->Close();
}

bool LevelSelectionUI::DetailsPopupOpened() const {
    return levelDetailsPopup->GetNode().IsActiveSelf();
}

void LevelSelectionUI::SelectLevel(int worldLevel) {
    BattleManager::Instance()->SelectLevel(worldLevel);
    onLevelSelected.Raise();
}

void LevelSelectionUI::SelectLevel(const LevelItemView& view) {
    if (&view != selectedLevelView.Get())
        SelectLevel(view.LevelContent().worldLevel);
}

const std::vector<Ref<LevelItemView>>& LevelSelectionUI::LevelItemsList() const {
    return levelsLayoutBuilder->LevelItemViews();
}

void LevelSelectionUI::DisableScrolling() {
    levelScrollRect->SetEnabled(false);
}

} // namespace Kestrun
