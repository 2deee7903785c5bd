#include "screens/world/selection/WorldListItemView.h"

#include "content/assets/AssetsWorlds.h"
#include "data/campaign/BattleManager.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void WorldListItemView::Init(int id) {
    worldID = id;
    if (const auto* art = AssetsWorlds::Instance().GetWorldAsset(static_cast<Content::WorldID>(id)))
        cardImage->SetSprite(art->worldSelectionSprite);
    if (id < std::ssize(landmarks))
        landmarkImage->SetSprite(landmarks[static_cast<std::size_t>(id)]);
    Refresh();
}

void WorldListItemView::Refresh() {
    ShowLocked(!BattleManager::Instance()->IsWorldUnlocked(worldID));
}

void WorldListItemView::ShowLocked(bool locked) {
    lockedPanel->SetActive(locked);
    const auto* world = ContentWorld::Instance().GetWorld(static_cast<Content::WorldID>(worldID));
    if (locked && world) {
        const int earned = BattleManager::Instance()->StarsEarnedInWorld(worldID - 1);
        starsToUnlock->SetText(fmt::format("{} / {}", earned, world->requiredStars));
    }
}

} // namespace Kestrun
