/*
 * Turns a reward into a picture over an amount. SetReward finds the concrete kind of the reward
 * and hands it to the matching Show overload, which looks up the art and passes it to Draw. Every
 * lookup is finished before Draw touches a widget, so a reward that fails leaves the tile as it
 * was.
 */
#include "shop/view/ad_rewards/SpecialOfferItemView.h"

#include "content/ContentSpells.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsShop.h"
#include "data/dice/DieManager.h"
#include "data/rewards/Rewards.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {
namespace {

Sprite PictureOf(CurrencyType currency) {
    const auto& art = AssetsShop::Instance();
    const bool comesInPacks = currency == CurrencyType::Soft || currency == CurrencyType::Hard;
    return comesInPacks ? art.GetCurrencyPackSprite(currency, 0) : art.GetCurrencyBigIcon(currency);
}

} // namespace

bool SpecialOfferItemView::SetReward(const Reward* reward) const {
    // A dynamic_cast of null gives null, so a null reward passes all three tests and returns
    // false.
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return Show(*currency);
    if (const auto* spell = dynamic_cast<const SpellReward*>(reward))
        return Show(*spell);
    if (const auto* shards = dynamic_cast<const DieShardsReward*>(reward))
        return Show(*shards);
    return false;
}

bool SpecialOfferItemView::Show(const CurrencyReward& currency) const {
    Draw({}, PictureOf(currency.Type()), currency.Amount());
    return true;
}

bool SpecialOfferItemView::Show(const SpellReward& spell) const {
    const auto* row = ContentSpells::Instance().GetSpell(static_cast<SpellID>(spell.SpellID()));
    if (!row) {
        Log::Warning("A reward names the unknown spell {}", spell.SpellID());
        return false;
    }
    // A spell's picture goes in as the ground, and the empty icon makes Draw switch the icon off.
    Draw(row->spellIconSprite, {}, spell.Amount());
    return true;
}

bool SpecialOfferItemView::Show(const DieShardsReward& shards) const {
    const Ref<Die> die = DieManager::Instance()->GetDie(shards.DieID());
    // Leaving the art null for an unknown die lets one test below cover both that case and a die
    // type without art.
    const auto* art = die ? AssetsDice::Instance().GetDieAsset(die->DieType()) : nullptr;
    if (!art) {
        Log::Warning("A reward names the unknown die {}", shards.DieID());
        return false;
    }
    Draw(art->uiBackground2, die->DieContent().dieIconSprite, shards.Shards());
    return true;
}

void SpecialOfferItemView::Draw(const Sprite& ground, const Sprite& icon, int amount) const {
    background->SetActive(static_cast<bool>(ground));
    background->SetSprite(ground);
    itemIcon->SetActive(static_cast<bool>(icon));
    itemIcon->SetSprite(icon);
    amountText->SetText(std::to_string(amount));
}

} // namespace Kestrun
