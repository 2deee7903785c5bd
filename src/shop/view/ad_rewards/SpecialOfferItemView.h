#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class CurrencyReward;
class DieShardsReward;
class Reward;
class SpellReward;

/// A plain picture of a reward over its amount.
class SpecialOfferItemView final : public Component {
public:
    /// False, with nothing changed, for anything but currency, a spell or die shards.
    bool SetReward(const Reward* reward) const;

    Ref<Image> itemIcon;
    Ref<Image> background;
    Ref<Text> amountText;

private:
    bool Show(const CurrencyReward& currency) const;
    bool Show(const SpellReward& spell) const;
    bool Show(const DieShardsReward& shards) const;
    void Draw(const Sprite& ground, const Sprite& icon, int amount) const;
};

} // namespace Kestrun
