/*
 * Turns one die action into a line with a sentence, its art, at most one keyword icon and a
 * difference in brackets. `ShowAction` picks the art by type: healing, shields and damage go
 * straight to `SetActionDescription`, the rest pass through `SetEffectActionDescription` to find
 * the art of their effect. Each call sets or hides every part, so a reused line keeps nothing of
 * the action before.
 */
#include "battle_view/tooltips/DieActionDescription.h"

#include "battle/actions/DieAction.h"
#include "content/assets/AssetsDice.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

#include <algorithm>

namespace Kestrun {

void DieActionDescription::ShowAction(DieActionType type, int value, const std::vector<DieActionKeyword>& keywords,
                                      std::optional<int> comparison) {
    std::string sentence = DieAction::GetActionDescription(type, value);
    // An action with `Self` lands on the die's user whatever the side aims at, so its line says so.
    if (std::ranges::count(keywords, DieActionKeyword::Self) > 0)
        sentence = fmt::format("{} {}", Translate("combat_target_self"), sentence);
    // Shields and damage print the value over their art. Healing and effects leave it empty there
    // and pass the value only to the sentence.
    switch (type) {
    case DieActionType::Heal: SetActionDescription(std::move(sentence), {}, {}, healthSprite); break;
    case DieActionType::Shield:
        SetActionDescription(std::move(sentence), std::to_string(value), shieldSprite, {});
        break;
    case DieActionType::Damage:
        SetActionDescription(std::move(sentence), std::to_string(value), damageSprite, {});
        break;
    default: SetEffectActionDescription(std::move(sentence), DieAction::GetAssociatedEffectType(type));
    }

    // This has to come first, because `ShowKeywordIcon` can return early and never hides an icon
    // itself.
    HideIconsObjects();
    if (!keywords.empty())
        ShowKeywordIcon(keywords.front());
    // Without a comparison the value is compared with itself, which gives 0 and hides the bonus.
    ShowDifference(value - comparison.value_or(value));
}

void DieActionDescription::HideIconsObjects() {
    keywordIconObject->SetActive(false);
}

void DieActionDescription::SetActionDescription(std::string description, std::string valueText,
                                                const Sprite& background, const Sprite& icon) {
    actionDescText->SetText(std::move(description));
    actionValueText->SetText(std::move(valueText));
    bgImage->SetSprite(background);
    // An empty sprite switches its image off, and a later action with art switches it on again.
    bgImage->SetActive(static_cast<bool>(background));
    iconImage->SetSprite(icon);
    iconImage->SetActive(static_cast<bool>(icon));
}

void DieActionDescription::SetEffectActionDescription(std::string description, EntityEffectType effect) {
    // `None` is not looked up at all. Like a type without a content row, it leaves the line with
    // its sentence and no art.
    const auto* row = effect == EntityEffectType::None ? nullptr : ContentDice::Instance().GetEntityEffect(effect);
    if (row)
        SetActionDescription(std::move(description), {}, AssetsDice::Instance().GetEffectBackground(effect),
                             row->iconSprite);
    else
        SetActionDescription(std::move(description), {}, {}, {});
}

void DieActionDescription::ShowKeywordIcon(DieActionKeyword keyword) {
    const auto* row = ContentDice::Instance().GetActionKeyword(keyword);
    // `Self` gets no icon, since the sentence already names the target.
    if (keyword == DieActionKeyword::Self || !row)
        return;
    keywordIconImage->SetSprite(row->iconSprite);
    keywordIconObject->SetActive(true);
}

void DieActionDescription::ShowDifference(int difference) {
    bonusValueText->SetActive(difference != 0);
    // A negative number brings its own sign, so only a gain needs one added: 5 against 3 reads "(+
    // 2)", and 3 against 5 reads "(-2)".
    bonusValueText->SetText(fmt::format("({}{})", difference > 0 ? "+ " : "", difference));
}

} // namespace Kestrun
