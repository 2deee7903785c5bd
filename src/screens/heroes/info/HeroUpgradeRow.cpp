/*
 * Shows one tier of a hero as bought, for sale or coming with the first copy, and carries out its
 * purchase. SetHero records the hero and tier but writes to the widgets only if the face is shown;
 * otherwise ShowFace does so later. ShowTier writes what a purchase leaves unchanged, and Refresh
 * the part that it changes.
 */
#include "screens/heroes/info/HeroUpgradeRow.h"

#include "content/assets/AssetsHeroes.h"
#include "core/audio/AudioManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "engine/render/SpriteCache.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"
#include "ui/widgets/GrayableGraphic.h"
#include "utility/text/FormatHelper.h"

namespace Kestrun {
namespace {

/// It comes with the hero's first copy, and is never for sale.
constexpr int FirstTier = 1;

// Used both to measure ahead and to show the price, so the two strings match. A duplicate tier of
// 2 picks the sprite tier_2.
std::string CopiesPrice(const ContentHeroes::ParsedHeroTier& tier) {
    return fmt::format("<sprite name=tier_{}> {}", tier.duplicateTier, FormatHelper::Grouped(tier.duplicateCost));
}

std::string SoftPrice(const ContentHeroes::ParsedHeroTier& tier) {
    return fmt::format("<sprite name=soft> {}", FormatHelper::Grouped(tier.softCost));
}

} // namespace

void HeroUpgradeRow::OnStart() {
    buyBtn->OnClick().AddListener([] { AudioManager::PlaySound(&GameSoundsSO::menuUpgrade); });
}

// The save data and the tier are kept by address, so both must outlive their use in this row.
void HeroUpgradeRow::SetHero(HeroData& data, const ContentHeroes::ParsedHeroTier& tier) {
    heroContent = ContentHeroes::Instance().GetHero(data.HeroID());
    heroTierContent = &tier;
    heroData = &data;
    if (IsFaceShown())
        ShowTier();
}

void HeroUpgradeRow::ShowFace() {
    // A row made ahead has no tier yet and stays hidden.
    if (IsFaceShown() || !heroTierContent)
        return;
    // The face must be active first, since Refresh does nothing while it is hidden.
    face->SetActive(true);
    ShowTier();
}

void HeroUpgradeRow::HideFace() const {
    face->SetActive(false);
}

bool HeroUpgradeRow::IsFaceShown() const {
    return face->IsActiveSelf();
}

// Reads nothing that SetHero stores, so one row can prepare for any hero and tier.
void HeroUpgradeRow::ReadyAhead(const ContentHeroes::ParsedHero& hero,
                                const ContentHeroes::ParsedHeroTier& tier) const {
    tierText->ShapeAhead(std::to_string(tier.tierID));
    tierLabels.ReadyAhead(hero, tier);
    costText->ShapeAhead(CopiesPrice(tier));
    costSoftText->ShapeAhead(SoftPrice(tier));
    const AssetsHeroes& art = AssetsHeroes::Instance();
    if (const auto* bought = art.GetHeroTierAsset(tier.duplicateTier)) {
        for (const Sprite* sprite : {&bought->upgradeStar, &bought->upgradeBackground, &bought->upgradeBorder})
            SpriteCache::Shared().Expect(*sprite);
    }
    // The for-sale pictures are asked for as well, because the tier may be shown either way.
    SpriteCache::Shared().Expect(art.uiUpgradeBackground);
    SpriteCache::Shared().Expect(art.uiUpgradeBorder);
}

void HeroUpgradeRow::ShowTier() {
    tierText->SetText(std::to_string(HeroTier()));
    tierLabels.Show(*heroContent, *heroTierContent);
    Refresh();
}

void HeroUpgradeRow::Refresh() {
    if (!IsFaceShown())
        return;
    // With tier 3 unlocked, rows 1 to 3 count as bought and row 4 shows its button. With tier 0,
    // row 1 shows the note instead of a button.
    const bool bought = heroData->UnlockedTier() >= HeroTier();
    buyBtn->SetActive(!bought && HeroTier() != FirstTier);
    firstCopyNote->SetActive(!bought && HeroTier() == FirstTier);
    boughtSection->SetActive(bought);
    starFill->SetActive(bought);
    if (bought)
        ShowBought();
    else
        ShowForSale();
}

void HeroUpgradeRow::ShowBought() const {
    const auto* art = AssetsHeroes::Instance().GetHeroTierAsset(DuplicateTier());
    if (!art) {
        Log::Error("Duplicate tier {} has no pictures", DuplicateTier());
        return;
    }
    starFill->SetSprite(art->upgradeStar);
    background->SetSprite(art->upgradeBackground);
    border->SetSprite(art->upgradeBorder);
}

// Leaves the star's fill alone, as Refresh has just hidden it.
void HeroUpgradeRow::ShowForSale() const {
    background->SetSprite(AssetsHeroes::Instance().uiUpgradeBackground);
    border->SetSprite(AssetsHeroes::Instance().uiUpgradeBorder);
    costText->SetText(CopiesPrice(*heroTierContent));
    costSoftText->SetText(SoftPrice(*heroTierContent));
    SetButtonInteractable(*buyBtn, HeroManager::Instance()->CanUnlockTier(heroData->HeroID(), HeroTier()));
}

// The price is tested before anything is taken, and both parts are paid before the tier is
// unlocked. Analytics follows the unlock, so it gets the hero's data with the new tier. The row
// refreshes itself before the events, so listeners find it already shown as bought.
void HeroUpgradeRow::BuyBtnClick() {
    if (!HeroManager::Instance()->CanAffordTier(heroData->HeroID(), HeroTier()))
        return;
    heroData->RemoveHero(DuplicateTier(), heroTierContent->duplicateCost);
    ShopManager::Instance()->DebitBalance(CurrencyType::Soft, heroTierContent->softCost);
    heroData->UnlockTier(HeroTier());
    AnalyticsManager::SendHeroUpgradeEvent(*heroData);
    Refresh();
    OnUpgrade.Raise();
    OnClick.Raise();
}

} // namespace Kestrun
