/*
 * Draws one level on the map and passes a tap on it to the level selection. Init binds the item to
 * a level and its progress, and everything after that reads those two, so it has to run first.
 * Whether the item can be tapped depends on its lock and on the tutorial, and its picture on the
 * world, the bosses and the number of encounters.
 */
#include "screens/world/map/LevelItemView.h"

#include "content/ContentEnemies.h"
#include "core/ITutorialStatus.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "ui/widgets/GrayableGraphic.h"

#include <algorithm>
#include <limits>

namespace Kestrun {

namespace {

/// The path swings right for three levels, then left for three.
constexpr int SwingLength = 3;

constexpr int TutorialWorld = 0;
/// Until this level opens, a new player is kept on the newest one.
constexpr int FirstFreeLevel = 4;

// While the tutorial is unfinished and level 4 is closed, levels below the newest are blocked.
// With 3 as the newest, 1 and 2 are blocked and 3 can be played; once 4 opens, none is.
bool IsPassedByTutorial(int worldLevel) {
    const BattleManager& battles = *BattleManager::Instance();
    return !TutorialStatus().Finished() && !battles.IsLevelUnlocked(TutorialWorld, FirstFreeLevel) &&
           worldLevel < battles.GetHighestLevelUnlocked(TutorialWorld);
}

bool IsBoss(const std::string& enemyID) {
    const auto* enemy = ContentEnemies::Instance().GetEnemy(enemyID);
    // Any type other than Normal counts, and an id with no enemy does not.
    return enemy && enemy->enemyType != EnemyType::Normal;
}

bool HasBoss(const ContentWorld::ParsedLevel& level) {
    return std::ranges::any_of(level.encounters, [](const auto& encounter) {
        return std::ranges::any_of(encounter.encounterEnemies, IsBoss);
    });
}

LevelItemView::LevelGraphic PickFor(const ContentWorld::ParsedLevel& level,
                                    const std::vector<LevelItemView::LevelGraphic>& graphics) {
    if (graphics.empty()) {
        Log::Error("The map has no picture for level {}", level.levelID);
        return {};
    }
    // Seeding with the level's id gives the same picture on every call. SetHighlight picks again
    // each time, so an unseeded choice could change the picture when a level is selected. A draw
    // of 7 among three pictures gives index 1.
    SeededRandom random(static_cast<std::uint64_t>(level.levelID) * 10);
    return graphics[static_cast<std::size_t>(random.Range(0, std::numeric_limits<int>::max())) % graphics.size()];
}

} // namespace

void LevelItemView::OnCreate() {
    // Kept before anything is grayed, so that SetGrayedOut can restore it.
    originalTextColor = levelText->GetColor();
}

void LevelItemView::Init(const ContentWorld::ParsedLevel& level) {
    levelContent = &level;
    levelData = BattleManager::Instance()->GetLevelData(level);
    levelText->SetText(std::to_string(level.worldLevel));

    // Levels 1 to 3 give 0 to 2 and swing right, 4 to 6 give 3 to 5 and swing left, and 7 starts
    // over at 0. The hard mark goes on the side away from the swing.
    const bool swingsRight = (level.worldLevel - 1) % (2 * SwingLength) < SwingLength;
    hardIndicator->SetActive(level.hardIndicator);
    hardLeftIndicator->SetActive(swingsRight);
    hardRightIndicator->SetActive(!swingsRight);

    star->SetActive(levelData->IsCompleted());
    SetLocked(!levelData->IsUnlocked());
    SetHighlight(false);
}

void LevelItemView::SetLocked(bool lock) {
    // Unlocking is not enough: a level that the tutorial has passed still looks locked and takes
    // no tap.
    interactable = !lock && !IsPassedByTutorial(levelContent->worldLevel);
    locked->SetActive(!interactable);
    SetGrayedOut(!interactable);
}

void LevelItemView::SetHighlight(bool highlighted) {
    highlight->SetActive(highlighted);
    const LevelGraphic graphic = GetLevelGraphics(*levelContent);
    encountersAmountIcon->SetSprite(highlighted ? graphic.encountersAmountHighlighted : graphic.encountersAmountNormal);
}

void LevelItemView::SetGrayedOut(bool grayed) {
    for (GrayableGraphic* graphic : GetNode().GetAllInChildren<GrayableGraphic>())
        graphic->SetGrayedOut(grayed);
    levelText->SetColor(grayed ? grayedTextColor : originalTextColor);
}

LevelItemView::LevelGraphic LevelItemView::GetLevelGraphics(const ContentWorld::ParsedLevel& level) const {
    const auto world = std::ranges::find(worldsGraphics, level.worldID, &WorldGraphics::worldID);
    if (world == worldsGraphics.end()) {
        Log::Error("The map has no pictures for the world {}", EnumName(level.worldID));
        return {};
    }
    // Comes before the count, so a level with a single encounter still gets the boss picture if a
    // boss is in it.
    if (HasBoss(level))
        return world->bossEncounterGraphic;

    switch (level.NumberOfEncounters()) {
    case 1: return PickFor(level, world->singleEncounterGraphics);
    case 2: return PickFor(level, world->doubleEncounterGraphics);
    case 3: return PickFor(level, world->tripleEncounterGraphics);
    default: return world->bossEncounterGraphic;
    }
}

void LevelItemView::LevelViewClick() {
    // Progress is asked as well, since SetLocked is told its state and does not check it.
    if (!interactable || !levelData->IsUnlocked())
        return;
    // The item must sit somewhere below the level selection, which is looked up at the tap.
    GetNode().GetInParents<LevelSelectionUI>()->SelectLevel(*this);
    onClick.Raise();
}

void LevelItemRow::Init(const ContentWorld::ParsedLevel& level, bool putInRightSlot) {
    levelItemView->GetNode().SetParent(putInRightSlot ? *rightSlot : *leftSlot);
    levelItemView->Init(level);
}

} // namespace Kestrun
