#pragma once

#include "debug/DebugElement.h"

namespace Engine {
class TextField;
}

namespace Kestrun {

class HeroScreenUI;

/// A developer's form on the hero page that grants copies of any hero.
class HeroScreenDebug final : public DebugElement {
public:
    Ref<Node> content;
    Ref<Node> addHeroContent;
    Ref<TextField> heroIDInput;
    Ref<TextField> heroAmountInput;
    Ref<TextField> heroTierInput;
    Ref<HeroScreenUI> heroScreenUI;

    void ToggleContent() const { ToggleActive(*content); }
    void ToggleAddHeroContent() const { ToggleActive(*addHeroContent); }
    /// An empty field counts as 1. Anything but whole numbers, or a tier below 1, does nothing.
    void AddHeroes() const;
};

} // namespace Kestrun
