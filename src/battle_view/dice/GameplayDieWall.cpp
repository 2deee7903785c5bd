/*
 * Fills in one face of a die from its side: the sprites, the stamina cost, the highlight and the
 * row of effects. SetDieSide has to come first, because the other methods read the side it stores,
 * and it resets both the gray look and the effects. The text description is built apart from the
 * graphics.
 */
#include "battle_view/dice/GameplayDieWall.h"

#include "battle/dice/DieSide.h"
#include "battle_view/status/EffectsView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/collections/Collections.h"

namespace Kestrun {

void GameplayDieNumbers::Set(int number) {
    text->SetText(std::to_string(number));
}

} // namespace Kestrun

namespace Kestrun::Gameplay {
namespace {

std::string DescribeAction(const DieSideActionState& action, int valueBuff, bool brief) {
    if (action.type == DieActionType::Cleanse)
        return "Clear Effects";
    if (action.type == DieActionType::Damage && action.HasKeyword(DieActionKeyword::ShieldDamage))
        return "Shield Damage";
    if (brief)
        return EnumName(action.type);
    // A value of 3 with a buff of 2 ends in "3 +2". A buff of zero or less is not written.
    return fmt::format("{} {} {}", EnumName(action.type), action.Value(),
                       valueBuff > 0 ? fmt::format("+{}", valueBuff) : "");
}

std::string DescribeTarget(const DieSide& side) {
    if (side.TargetType() == TargetType::Self)
        return "Self";
    return fmt::format("{} / {}", EnumName(side.TargetEntityType()), EnumName(side.TargetType()));
}

} // namespace

const AssetsDice::AssetDie* GameplayDieWall::ArtOf(DieType type, bool grayedOut) {
    const auto& assets = AssetsDice::Instance();
    // There is one gray art for all types, so the type matters only for the coloured one and for
    // the message.
    const auto* art = grayedOut ? assets.GetGrayDieAsset() : assets.GetDieAsset(type);
    if (!art)
        Log::Error("Dice of the type {} have no art", EnumName(type));
    return art;
}

void GameplayDieWall::SetDieSide(Gameplay::DieSide& side, DieType type) {
    dieSide = side;
    dieType = type;
    UpdateGraphics();
    HideEffects();
}

void GameplayDieWall::SetGrayedOut(bool grayedOut) {
    // Without a side there are no icons to choose, so the call does nothing. Only the sprites
    // change here, since the number is coloured in UpdateGraphics.
    if (const auto* art = dieSide ? ArtOf(dieType, grayedOut) : nullptr)
        SetSprites(*art);
}

void GameplayDieWall::SetHighlighted(bool on) {
    highlight->SetActive(on);
}

void GameplayDieWall::ShowEffects() {
    effectsView->SetActive(true);
    effectsView->Refresh(dieSide->TargetType(), dieSide->AllKeywords());
}

void GameplayDieWall::HideEffects() {
    effectsView->SetActive(false);
}

std::string GameplayDieWall::DieSideDescription(const std::vector<DieActionKeyword>& temporaryKeywords, int valueBuff,
                                                bool brief) const {
    if (dieSide->IsEmpty())
        return "X";

    std::string text;
    // Each action the side has gets a line of its own, and the same buff is written on each of
    // them.
    for (const DieActionNumber number : DieActionNumbers) {
        if (dieSide->HasAction(number))
            text += DescribeAction(dieSide->GetAction(number), valueBuff, brief) + '\n';
    }
    if (!brief)
        text += DescribeTarget(*dieSide) + '\n';
    text += fmt::format("Stamina cost {}", dieSide->StaminaCost());
    for (const auto& keyword : EnumMembers<DieActionKeyword>) {
        // A keyword that the side has and that is also temporary is listed once, because the loop
        // goes over the keywords and not over the two sources.
        if (dieSide->HasKeyword(keyword.value) || Contains(temporaryKeywords, keyword.value))
            text += fmt::format("\n{}", keyword.name);
    }
    return text;
}

void GameplayDieWall::UpdateGraphics() {
    numbers->Set(dieSide->StaminaCost());
    // Always the coloured art: SetGrayedOut replaces the sprites afterwards. If there is no art,
    // the cost is still updated, but the sprites and the colour stay as they were.
    if (const auto* art = ArtOf(dieType, false)) {
        SetSprites(*art);
        numbers->text->SetColor(art->dieColor);
    }
}

void GameplayDieWall::SetSprites(const AssetsDice::AssetDie& dieAsset) {
    const DieActionType first = dieSide->GetActionType(DieActionNumber::First);
    const DieActionType second = dieSide->GetActionType(DieActionNumber::Second);
    const Sprite combined = dieAsset.GetSideIconSprite(first, second);
    // An empty sprite means that the art has no single icon for this pair of actions. Each action
    // is then looked up alone, paired with None, and the two icons are shown side by side.
    const bool single = static_cast<bool>(combined);

    surface->SetSprite(dieAsset.dieWallMat);
    singleIcon->SetActive(single);
    doubleIcon1->SetActive(!single);
    doubleIcon2->SetActive(!single);
    if (single) {
        singleIcon->SetSprite(combined);
    } else {
        doubleIcon1->SetSprite(dieAsset.GetSideIconSprite(first, DieActionType::None));
        doubleIcon2->SetSprite(dieAsset.GetSideIconSprite(second, DieActionType::None));
    }
}

} // namespace Kestrun::Gameplay
