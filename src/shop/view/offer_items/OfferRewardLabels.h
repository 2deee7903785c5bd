#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;

/// Names the main reward of an offer. The name is left untranslated.
class SpecialOfferMainReward final : public Component {
public:
    void SetHero(const ContentHeroes::ParsedHero& hero) const;
    void SetDie(const Die& die) const;

    Ref<Image> image;
    Ref<Text> rewardName;
};

/// States the amount of one of an offer's lesser rewards.
class SpecialOfferSmallReward final : public Component {
public:
    void SetItem(int amount) const;

    Ref<Image> image;
    Ref<Text> amountText;
};

} // namespace Kestrun
