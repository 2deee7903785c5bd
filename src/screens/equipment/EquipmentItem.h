#pragma once

#include "content/ContentHeroes.h"
#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <memory>
#include <string>

namespace Kestrun {

class Die;

/// Something to take into a battle. Items are equal when they stand for the same hero or die, so a fresh one finds the
/// card or slot that shows it.
class EquipmentItem {
public:
    virtual ~EquipmentItem() = default;

    virtual bool Equals(const EquipmentItem& other) const = 0;
    virtual Sprite Border() const = 0;
    virtual Sprite ItemBackground() const = 0;
    virtual Sprite ItemIcon() const = 0;
    virtual std::string Name() const = 0;
    virtual void ShowInfo() const {}
};

using SharedEquipmentItem = std::shared_ptr<const EquipmentItem>;

/// One of the player's dice.
class DieEquipmentItem final : public EquipmentItem {
public:
    explicit DieEquipmentItem(Ref<Kestrun::Die> die) : die(std::move(die)) {}

    const Ref<Kestrun::Die>& Die() const { return die; }

    bool Equals(const EquipmentItem& other) const override;
    Sprite Border() const override;
    Sprite ItemBackground() const override;
    Sprite ItemIcon() const override;
    std::string Name() const override;
    void ShowInfo() const override;

private:
    Ref<Kestrun::Die> die;
};

/// One of the heroes.
class HeroEquipmentItem final : public EquipmentItem {
public:
    explicit HeroEquipmentItem(const ContentHeroes::ParsedHero& hero);

    const ContentHeroes::ParsedHero& HeroContent() const { return *heroContent; }

    bool Equals(const EquipmentItem& other) const override;
    Sprite Border() const override;
    Sprite ItemBackground() const override;
    Sprite ItemIcon() const override;
    std::string Name() const override;
    void ShowInfo() const override;

private:
    const ContentHeroes::ParsedHero* heroContent;
    const ContentWorld::ParsedCharacter* characterContent;
};

} // namespace Kestrun
