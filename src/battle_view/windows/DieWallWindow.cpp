/*
 * Puts one side of a die and a title into the window before asking to open it, so that it never
 * opens on earlier content.
 */
#include "battle_view/windows/DieWallWindow.h"

#include "battle_view/tooltips/ExtendedDieSideDescription.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void DieWallWindow::Init(const ContentDice::ParsedDieSide& side, DieType dieType, std::string title) {
    dieSideDescription->SetDieSide(side, dieType);
    titleText->SetText(std::move(title));
    TryToOpenWindow();
}

} // namespace Kestrun
