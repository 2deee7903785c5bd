/*
 * Shows a side's face beside its description, for a content side with a given die type or for a
 * side in battle, whose die supplies the type.
 */
#include "battle_view/tooltips/ExtendedDieSideDescription.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/tooltips/DieSideDescription.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/sides/DieSideView.h"

namespace Kestrun {

void ExtendedDieSideDescription::SetDieSide(const ContentDice::ParsedDieSide& side, DieType dieType) {
    dieSideDescription->SetSide(side);
    ShowFace(side, dieType);
}

void ExtendedDieSideDescription::SetDieSide(const DieSide& side) {
    // The description comes last, so that the present cost may replace the one printed on the face.
    ShowFace(side.SideContent(), side.Die().DieType());
    dieSideDescription->SetSide(side);
}

void ExtendedDieSideDescription::SetRolledHighlight(bool on) {
    if (rolledHighlight)
        rolledHighlight->SetActive(on);
}

// Gets content data alone, even for a side in battle, so nothing the battle has changed reaches
// the face from here.
void ExtendedDieSideDescription::ShowFace(const ContentDice::ParsedDieSide& side, DieType dieType) {
    dieSideView->SetDieSide(side, dieType);
    if (sideNumberLabel)
        sideNumberLabel->SetText(fmt::format("NO. {}", side.dieSideID));
}

} // namespace Kestrun
