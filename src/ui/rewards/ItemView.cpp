/*
 * Draws a die, an entity or a hero on one tile by switching between dieIcon and entityIcon, and
 * changes the frame where the subject calls for it. drawnDie remembers a fully drawn die so that
 * SetDie can skip repeated work; drawing anything else clears it.
 */
#include "ui/rewards/ItemView.h"

#include "battle/entities/GameplayEntity.h"
#include "content/assets/AssetsDice.h"
#include "data/dice/Die.h"
#include "data/records/HeroData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/rewards/RewardArt.h"

namespace Kestrun {

// A die's pictures are those of its row and its type, so a die that is drawn already is left as it is.
void ItemView::SetDie(Die& shownDie) {
    die = shownDie;
    if (drawnDie == die)
        return;
    // Stays empty until the last picture is set, so a die without art is tried again on the next
    // call.
    drawnDie = nullptr;
    entityIcon->SetActive(false);
    dieIcon->SetActive(true);
    dieIcon->SetSprite(shownDie.DieContent().dieIconSprite);

    const auto* art = AssetsDice::Instance().GetDieAsset(shownDie.DieType());
    if (!art) {
        Log::Error("The type of die {} has no art", shownDie.DieID());
        return;
    }
    // inShop is read only while drawing; changing it later does not alter a die that is already
    // drawn.
    background->SetSprite(inShop ? art->uiBackground3 : art->uiBackground2);
    border->SetSprite(art->uiBackground1);
    drawnDie = die;
}

void ItemView::SetEntity(const GameplayEntity& entity) {
    drawnDie = nullptr;
    ShowPortrait(entity.CharacterContent().portraitSprite);
    if (entity.IsHero())
        return;
    background->SetSprite(enemyBackgroundSprite);
    border->SetSprite(enemySquareBorderSprite);
}

void ItemView::SetHero(const HeroData& heroData) {
    drawnDie = nullptr;
    ShowPortrait(RewardArt::HeroPortrait(heroData.HeroID()));
}

void ItemView::ToggleButtonLock(bool shouldLock) {
    if (button)
        button->SetInteractable(!shouldLock);
}

void ItemView::ShowPortrait(Sprite portrait) {
    dieIcon->SetActive(false);
    entityIcon->SetActive(true);
    entityIcon->SetSprite(std::move(portrait));
}

} // namespace Kestrun
