/*
 * Fills one icon tile from a live effect, an effect type, a keyword or a target type. Each setter
 * finds a background and an icon and hands them to `Set`, which also hides the number. The setter
 * for a live effect then calls `ShowParameter` once more to bring up its value or duration.
 */
#include "battle_view/status/EffectView.h"

#include "battle/effects/EntityEffect.h"
#include "content/ContentDice.h"
#include "content/assets/AssetsDice.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <fmt/format.h>

namespace Kestrun {

namespace {

Sprite IconOf(EntityEffectType type) {
    const auto* row = ContentDice::Instance().GetEntityEffect(type);
    // A type without a content row gives an empty sprite, so the tile still shows its background.
    return row ? row->iconSprite : Sprite();
}

Sprite BackgroundOf(EntityEffectPurpose purpose) {
    const auto& assets = AssetsDice::Instance();
    if (purpose == EntityEffectPurpose::Unique)
        return assets.uniqueEffectBackground;
    return purpose == EntityEffectPurpose::Debuff ? assets.negativeEffectBackground : assets.positiveEffectBackground;
}

} // namespace

void EffectView::SetEffect(const EntityEffect& effect) {
    Set(BackgroundOf(effect.EffectPurpose()), IconOf(effect.Type()));
    const bool timed = effect.DisplayDuration();
    // This has to follow `Set`, which hides the number. A timed effect with 3 rounds left shows
    // the clock and 3; an untimed one shows its value alone.
    ShowParameter(true, timed ? effect.Duration() : effect.Value(), timed);
}

void EffectView::SetEffect(EntityEffectType type) {
    Set(AssetsDice::Instance().GetEffectBackground(type), IconOf(type));
}

void EffectView::SetKeyword(DieActionKeyword keyword) {
    const auto* row = ContentDice::Instance().GetActionKeyword(keyword);
    Set(AssetsDice::Instance().keywordBackground, row ? row->iconSprite : Sprite());
}

void EffectView::SetTargetType(TargetType targetType) {
    const auto& assets = AssetsDice::Instance();
    Set(assets.keywordBackground, assets.GetTargetTypeIconSprite(targetType));
}

void EffectView::Set(Sprite backgroundSprite, Sprite iconSprite) {
    background->SetSprite(std::move(backgroundSprite));
    icon->SetSprite(std::move(iconSprite));
    ShowParameter(false, -1, true);
}

void EffectView::ShowParameter(bool show, int value, bool showTimeIcon) {
    if (!parameter)
        return;
    // `Set` passes -1, which fails the test for positive numbers. `Endless` has its own test, so
    // hiding it does not depend on the sign of that constant.
    parameter->SetActive(show && value > 0 && value != EntityEffect::Endless);
    parameterText->SetText(fmt::format("{}{}", showTimeIcon ? "<size=60%><sprite name=time> </size>" : "", value));
}

void EffectView::SetOld(bool state) {
    for (const auto& group : oldGroups)
        group->SetActive(state);
}

} // namespace Kestrun
