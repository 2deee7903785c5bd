#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Kestrun {

class Die;
class HeroData;

namespace Gameplay {
class GameplayEntity;
}

/// A square tile with the picture of a die, a hero or an enemy.
class ItemView final : public Component {
public:
    void SetDie(Die& shownDie);
    /// A hero leaves the background and the border as they are.
    void SetEntity(const Gameplay::GameplayEntity& entity);
    void SetHero(const HeroData& heroData);
    void ToggleButtonLock(bool shouldLock);

    /// The die that was last shown.
    const Ref<Die>& ShownDie() const { return die; }

    /// The shop has richer backgrounds.
    bool inShop = false;
    /// None on a tile that only shows.
    Ref<Button> button;
    Ref<Image> dieIcon;
    Sprite enemyBackgroundSprite;
    Sprite enemySquareBorderSprite;
    Ref<Image> entityIcon;
    Ref<Image> background;
    Ref<Image> border;

private:
    void ShowPortrait(Sprite portrait);

    Ref<Die> die;
    /// The die whose pictures the tile shows, while nothing else has been drawn on it since.
    Ref<Die> drawnDie;
};

} // namespace Kestrun
