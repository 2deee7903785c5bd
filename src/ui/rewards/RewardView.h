#pragma once

#include "ui/rewards/AnimTarget.h"
#include "ui/rewards/ItemViewInterfaces.h"
#include "utility/Prelude.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Kestrun {

class AmountPanel;
class ConsumableReward;
class CurrencyReward;
class DieShardsReward;
class HeroReward;
class ItemView;
class Reward;
class SpellReward;

/// A tile that shows one reward of any kind with its amount, and can send its icons flying to their counter. It never
/// grants anything.
class RewardView final : public Component, public IItemView {
public:
    /// None empties the tile.
    void SetReward(std::shared_ptr<const Kestrun::Reward> value);
    /// What `SetReward` was last given.
    const std::shared_ptr<const Kestrun::Reward>& Reward() const { return reward; }
    void SetXpReward(int xpAmount);

    // These hide the amount, until `ShowAmount`.
    void SetCurrency(CurrencyType currencyType) override;
    void SetHero(int heroID, int heroTier) override;
    void SetShards(int dieID) override;
    void SetSpell(int spellID) override;

    /// The amount is the charges that the player holds.
    void SetSpellWithCurrentAmount(int spellID);
    void SetSpellWithCurrentAmount(int spellID, int limit);

    void Disable() override { SetActive(false); }
    void Enable() override { SetActive(true); }
    void DisableTick() { tickObject->SetActive(false); }
    void ShowAmount(bool show);

    /// Where the icons of what is shown would fly.
    Kestrun::AnimTarget AnimTarget() const { return animTarget; }
    /// From the tile, or from a world position.
    void PlayAnim() const { PlayAnim(GetNode().WorldRect().Centre()); }
    void PlayAnim(Vec2 position) const;

    bool UseBigCurrencyIcon() const { return useBigCurrencyIcon; }
    /// Takes effect with the next currency that is shown.
    void SetUseBigCurrencyIcon(bool value) { useBigCurrencyIcon = value; }

    /// The shop has richer pictures for hero copies.
    bool inShop = false;
    Ref<Node> currencyRewardGO;
    Ref<Node> regularCurrency;
    Ref<Image> currencyBackground;
    Ref<Image> currencyIcon;
    Ref<Node> bigCurrency;
    Ref<Image> bigCurrencyIcon;
    Ref<Node> spellRewardGO;
    Ref<Image> spellIcon;
    Ref<Node> heroRewardGO;
    Ref<Image> heroIcon;
    Ref<Image> copiesIcon;
    Ref<Image> heroBackground;
    Ref<Node> dieRewardGO;
    Ref<ItemView> dieView;
    Ref<Node> xpBoostRewardGO;
    Ref<Node> xpRewardGO;
    /// Marks the reward as claimed. Hidden at first.
    Ref<Node> tickObject;
    Ref<AmountPanel> amountPanel;
    /// For screens that dim the whole tile.
    Ref<CanvasGroup> canvasGroup;

private:
    void Show(const CurrencyReward& currency);
    void Show(const SpellReward& spell);
    void Show(const HeroReward& hero);
    void Show(const ConsumableReward& boost);
    void Show(const DieShardsReward& shards);
    void SwitchTo(const Node* view, Kestrun::AnimTarget target);

    std::shared_ptr<const Kestrun::Reward> reward;
    Kestrun::AnimTarget animTarget = Kestrun::AnimTarget::NONE;
    bool useBigCurrencyIcon = false;
};

} // namespace Kestrun
