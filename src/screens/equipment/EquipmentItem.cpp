/*
 * Gives hero and die items the pictures, name and info window that stand for them, by looking
 * these up in the content and asset tables. An item refers to its hero or die instead of copying
 * it, so equality means the very same object, not equal contents.
 */
#include "screens/equipment/EquipmentItem.h"

#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsHeroes.h"
#include "data/dice/Die.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

namespace {

// A die type without art of its own gets the gray die, so callers need no null check.
const AssetsDice::AssetDie& ArtOf(const Die& die) {
    const auto* art = AssetsDice::Instance().GetDieAsset(die.DieType());
    return art ? *art : AssetsDice::Instance().grayDie;
}

} // namespace

bool DieEquipmentItem::Equals(const EquipmentItem& other) const {
    // A hero item fails the cast and is simply unequal.
    const auto* item = dynamic_cast<const DieEquipmentItem*>(&other);
    return item && item->die.Get() == die.Get();
}

Sprite DieEquipmentItem::Border() const {
    return ArtOf(*die).uiBackground1;
}

Sprite DieEquipmentItem::ItemBackground() const {
    return ArtOf(*die).uiBackground2;
}

Sprite DieEquipmentItem::ItemIcon() const {
    return die->DieContent().dieIconSprite;
}

std::string DieEquipmentItem::Name() const {
    return die->NameTranslation();
}

void DieEquipmentItem::ShowInfo() const {
    WindowController& windows = *WindowController::Instance();
    if (!windows.IsGameplaySettingsWindowOpened())
        windows.ShowDieWallsInfo(*die);
}

// Keeps the address of `hero`, which must outlive the item. The character is looked up once and
// may be missing; ItemIcon then gives the fallback sprite and Name the character id.
HeroEquipmentItem::HeroEquipmentItem(const ContentHeroes::ParsedHero& hero)
    : heroContent(&hero), characterContent(ContentWorld::Instance().GetCharacter(hero.CharacterID())) {}

bool HeroEquipmentItem::Equals(const EquipmentItem& other) const {
    const auto* item = dynamic_cast<const HeroEquipmentItem*>(&other);
    return item && item->heroContent == heroContent;
}

Sprite HeroEquipmentItem::Border() const {
    return AssetsHeroes::Instance().uiSelectionBorder;
}

Sprite HeroEquipmentItem::ItemBackground() const {
    return AssetsHeroes::Instance().uiSelectionBackground;
}

Sprite HeroEquipmentItem::ItemIcon() const {
    return characterContent ? characterContent->portraitSprite : AssetsHeroes::Instance().fallbackSprite;
}

std::string HeroEquipmentItem::Name() const {
    return characterContent ? characterContent->NameTranslation() : heroContent->CharacterID();
}

void HeroEquipmentItem::ShowInfo() const {
    WindowController::Instance()->ShowEntityInfo(*heroContent);
}

} // namespace Kestrun
