/*
 * Fills one reusable row: each setter gives the icon to effectView and the words to Explain.
 * Explain also switches the icon on and aligns the text left, so a row that last said there was no
 * effect can take any other content.
 */
#include "battle_view/tooltips/EffectDescription.h"

#include "battle/effects/EntityEffect.h"
#include "battle/hero/HeroEntity.h"
#include "battle/uniques/HeroUnique.h"
#include "battle_view/status/EffectView.h"
#include "content/assets/AssetsDice.h"
#include "data/heroes/Hero.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {
namespace {

// Whatever is neither MultiRight nor MultiLeft gets the whirl text, so callers have to sift out
// single targets first, as DieSideDescription does.
std::string_view TargetTextID(TargetType target) {
    if (target == TargetType::MultiRight)
        return "keyword_cleave_right_info";
    return target == TargetType::MultiLeft ? "keyword_cleave_left_info" : "keyword_whirl_info";
}

} // namespace

void EffectDescription::SetEffect(const EntityEffect& effect) {
    effectView->SetEffect(effect);
    Explain(effect.Name(), effect.Description());
}

// A type without a row in the content gets empty texts, and its name label is hidden.
void EffectDescription::SetEffect(EntityEffectType type, int value, int duration) {
    effectView->SetEffect(type);
    const auto* row = ContentDice::Instance().GetEntityEffect(type);
    Explain(row ? row->NameTranslation() : "", row ? row->DescTranslation(value, duration) : "");
}

void EffectDescription::SetNoEffect() {
    // Explain has to come first, since it would undo the hidden icon and the centred text set
    // below.
    Explain({}, Translate("dice_empty"));
    effectView->SetActive(false);
    description->SetAlignment(TextAlign::Centre);
}

// The hero's unique words the passive when there is one; otherwise the hero's data does. The icon
// comes from the data either way.
void EffectDescription::SetPassive(const HeroEntity& hero) {
    const auto& passive = hero.HeroUnique();
    if (!passive) {
        SetPassive(hero.Hero());
        return;
    }
    SetPassiveIcon(hero.Hero());
    Explain(passive->PassiveAbilityName(), passive->PassiveAbilityDescription());
}

void EffectDescription::SetPassive(const Hero& hero) {
    SetPassiveIcon(hero);
    Explain(hero.GetPassiveName(), hero.GetPassiveDescription());
}

void EffectDescription::SetKeyword(DieActionKeyword keyword) {
    effectView->SetKeyword(keyword);
    const auto* row = ContentDice::Instance().GetActionKeyword(keyword);
    Explain(row ? row->NameTranslation() : "", row ? row->DescTranslation() : "");
}

void EffectDescription::SetTarget(TargetType target) {
    effectView->SetTargetType(target);
    Explain({}, Translate(TargetTextID(target)));
}

void EffectDescription::SetPassiveIcon(const Hero& hero) {
    effectView->Set(AssetsDice::Instance().uniqueEffectBackground, hero.HeroContent().pasiveIconSprite);
}

void EffectDescription::Explain(std::string name, std::string text) {
    effectView->SetActive(true);
    if (effectName) {
        // The name has to be tested before the next line moves it away.
        effectName->SetActive(!name.empty());
        effectName->SetText(std::move(name));
    }
    description->SetText(std::move(text));
    description->SetAlignment(TextAlign::Left);
}

} // namespace Kestrun
