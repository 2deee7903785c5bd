/*
 * Draws a reward tile in which each kind of reward has its own child node and at most one of them
 * is visible. The id-based setters wrap their arguments in a short-lived reward object, so they
 * take the same path as a real reward: a `Show` overload switches to the child, fills its pictures
 * and passes the amount to the shared amount panel. Switching also records the fly target that
 * `PlayAnim` reads later, so something must have been shown before icons can fly.
 */
#include "ui/rewards/RewardView.h"

#include "content/ContentSpells.h"
#include "content/assets/AssetsHeroes.h"
#include "content/assets/AssetsShop.h"
#include "data/dice/DieManager.h"
#include "data/rewards/Rewards.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/rewards/AmountPanel.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/RewardArt.h"

namespace Kestrun {

namespace {

// Currencies without a case here get `NONE`, which makes `PlayAnim` do nothing. Die shards
// normally come as a `DieShardsReward`, whose `Show` sets `SHARDS` itself.
AnimTarget TargetOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Soft: return AnimTarget::SOFT;
    case CurrencyType::Hard: return AnimTarget::HARD;
    case CurrencyType::Key: return AnimTarget::KEYS;
    default: return AnimTarget::NONE;
    }
}

Sprite PictureOf(CurrencyType currency) {
    const auto& art = AssetsShop::Instance();
    const bool soldInPacks = currency == CurrencyType::Soft || currency == CurrencyType::Hard;
    return soldInPacks ? art.GetCurrencyPackSprite(currency, 0) : art.GetCurrencyBigIcon(currency);
}

// An unknown spell counts as 0 charges, so callers need no null check.
int ChargesOf(int spellID) {
    const auto spell = SpellManager::Instance()->GetSpell(static_cast<SpellID>(spellID));
    return spell ? spell->Charges() : 0;
}

} // namespace

// The casts are tried in turn and the first match wins. A null reward fails every cast, as does a
// kind without a branch here, and both end in the last branch, which hides all the children.
void RewardView::SetReward(std::shared_ptr<const Kestrun::Reward> value) {
    reward = std::move(value);
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get()))
        Show(*currency);
    else if (const auto* spell = dynamic_cast<const SpellReward*>(reward.get()))
        Show(*spell);
    else if (const auto* hero = dynamic_cast<const HeroReward*>(reward.get()))
        Show(*hero);
    else if (const auto* boost = dynamic_cast<const ConsumableReward*>(reward.get()))
        Show(*boost);
    else if (const auto* shards = dynamic_cast<const DieShardsReward*>(reward.get()))
        Show(*shards);
    else
        SwitchTo(nullptr, AnimTarget::NONE);
}

// Leaves `reward` alone, as the id-based setters do, so `Reward()` does not describe what they
// show.
void RewardView::SetXpReward(int xpAmount) {
    SwitchTo(xpRewardGO, AnimTarget::NONE);
    amountPanel->SetXpAmount(xpAmount);
}

// The temporary lives only for this call, and `Show` keeps no reference to it. Its amount of 0
// still reaches the hidden panel, so a caller that wants a number must set one as well as show the
// panel.
void RewardView::SetCurrency(CurrencyType currencyType) {
    ShowAmount(false);
    Show(CurrencyReward(currencyType, 0, CurrencySource::Generated));
}

void RewardView::SetHero(int heroID, int heroTier) {
    ShowAmount(false);
    Show(HeroReward(static_cast<HeroID>(heroID), heroTier, 0));
}

void RewardView::SetShards(int dieID) {
    ShowAmount(false);
    Show(DieShardsReward(dieID, 0, 0));
}

void RewardView::SetSpell(int spellID) {
    ShowAmount(false);
    Show(SpellReward(spellID, 0));
}

// The order matters: `Show` writes an amount of 0 first, and the charges then replace it. With 3
// charges held the panel is given 0, then 3; the other way round it would end at 0.
void RewardView::SetSpellWithCurrentAmount(int spellID) {
    Show(SpellReward(spellID, 0));
    amountPanel->SetAmount(ChargesOf(spellID));
}

void RewardView::SetSpellWithCurrentAmount(int spellID, int limit) {
    Show(SpellReward(spellID, 0));
    amountPanel->SetAmount(ChargesOf(spellID), limit);
}

void RewardView::ShowAmount(bool show) {
    amountPanel->SetActive(show);
}

void RewardView::PlayAnim(Vec2 position) const {
    const auto& animation = ObjectReceiveAnimation::Instance();
    // Nothing flies for a kind without a target, or while no animation layer exists.
    if (animTarget == AnimTarget::NONE || !animation)
        return;
    // Heroes pass along the copies icon now on the tile, because it depends on the tier; for the
    // other targets the sprite is left empty.
    animation->PlayFromScreenCamera(position, animTarget,
                                    animTarget == AnimTarget::HERO ? copiesIcon->GetSprite() : Sprite());
}

void RewardView::Show(const CurrencyReward& currency) {
    SwitchTo(currencyRewardGO, TargetOf(currency.Type()));
    currencyBackground->SetSprite(AssetsShop::Instance().GetCurrencyBackground(currency.Type()));
    // Exactly one of the two layouts is on, and the picture goes to the icon inside that one.
    bigCurrency->SetActive(useBigCurrencyIcon);
    regularCurrency->SetActive(!useBigCurrencyIcon);
    (useBigCurrencyIcon ? bigCurrencyIcon : currencyIcon)->SetSprite(PictureOf(currency.Type()));
    amountPanel->SetCurrencyAmount(currency.Type(), currency.Amount());
}

void RewardView::Show(const SpellReward& spell) {
    SwitchTo(spellRewardGO, AnimTarget::NONE);
    const auto* content = ContentSpells::Instance().GetSpell(static_cast<SpellID>(spell.SpellID()));
    // A missing spell is logged but not fatal: the general spell icon replaces whatever an earlier
    // spell left on the tile.
    if (!content)
        Log::Error("There is no spell {} to show", spell.SpellID());
    spellIcon->SetActive(true);
    spellIcon->SetSprite(content ? content->spellIconSprite : ContentSpells::Instance().spellIcon);
    amountPanel->SetSpellsAmount(spell.Amount());
}

void RewardView::Show(const HeroReward& hero) {
    SwitchTo(heroRewardGO, AnimTarget::HERO);
    const auto& art = AssetsHeroes::Instance();
    const int tier = hero.HeroTierID();
    heroIcon->SetSprite(RewardArt::HeroPortrait(hero.HeroID()));
    // `inShop` is read only here, so changing it later has no effect until a hero is shown again.
    copiesIcon->SetSprite(inShop ? RewardArt::BigCopiesIcon(tier) : RewardArt::CopiesIcon(tier));
    heroBackground->SetSprite(inShop ? art.shopBackground : art.defaultBackground);
    amountPanel->SetHeroAmount(tier, hero.Amount());
}

void RewardView::Show(const ConsumableReward& boost) {
    SwitchTo(xpBoostRewardGO, AnimTarget::NONE);
    amountPanel->SetAmount(boost.Amount());
}

void RewardView::Show(const DieShardsReward& shards) {
    SwitchTo(dieRewardGO, AnimTarget::SHARDS);
    if (const auto die = DieManager::Instance()->GetDie(shards.DieID()))
        dieView->SetDie(*die);
    else
        Log::Error("There is no die {} to show", shards.DieID());
    amountPanel->SetCurrencyAmount(CurrencyType::DieShards, shards.Shards());
}

// `view` must be one of the nodes in this list, or null to hide them all. The node of a new kind
// of reward has to join the list, or it would not be switched with the others.
void RewardView::SwitchTo(const Node* view, Kestrun::AnimTarget target) {
    for (const auto& each : {currencyRewardGO, spellRewardGO, heroRewardGO, dieRewardGO, xpBoostRewardGO, xpRewardGO})
        each->SetActive(each == view);
    animTarget = target;
}

} // namespace Kestrun
