#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class Hero;

/// A plain readout of a hero's figures and die. It ignores the debug switch, and no scene of the game has it.
class HeroScreenHeroInfo final : public Component {
public:
    /// Left to whoever shows the readout.
    Ref<Image> heroAvatarImage;
    Ref<Text> heroNameText;
    Ref<Text> heroStatsText;
    Ref<Text> heroDieText;

    void Init(Hero& shownHero);
    /// It does not follow the hero's changes by itself.
    void Refresh() const;

private:
    Ref<Hero> hero;
};

} // namespace Kestrun
