/*
 * Switches graphics between a gray look and their first one, singly or for a whole button.
 */
#include "ui/widgets/GrayableGraphic.h"

#include "engine/render/Graphic.h"
#include "engine/widgets/controls/Button.h"

namespace Kestrun {

void GrayableGraphic::TryInit() {
    // Reading the look only once matters: a second reading could take the gray state for the
    // original.
    if (graphic)
        return;
    graphic = GetNode().Get<Graphic>();
    if (!graphic)
        return;
    originallyGray = graphic->IsGray();
    baseColor = graphic->GetColor();
}

void GrayableGraphic::SetGrayedOut(bool grayedOut, std::optional<Color> overrideColor) {
    TryInit();
    if (!graphic)
        return;
    // A graphic that was gray from the start stays gray when restored.
    graphic->SetGray(grayedOut || originallyGray);
    // Graying without an override keeps the present colour.
    graphic->SetColor(grayedOut ? overrideColor.value_or(graphic->GetColor()) : baseColor);
}

void SetButtonInteractable(Button& button, bool interactable) {
    button.SetInteractable(interactable);
    for (GrayableGraphic* graphic : button.GetNode().GetAllInChildren<GrayableGraphic>())
        graphic->SetGrayedOut(!interactable);
}

} // namespace Kestrun
