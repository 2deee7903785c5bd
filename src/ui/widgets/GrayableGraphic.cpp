#include "ui/widgets/GrayableGraphic.h"

#include "engine/render/Graphic.h"
#include "engine/widgets/controls/Button.h"

#include <type_traits>
#include <typeinfo>

namespace Kestrun {

void GrayableGraphic::TryInit() {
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
    graphic->SetGray(grayedOut || originallyGray);
    graphic->SetColor(grayedOut ? overrideColor.value_or(graphic->GetColor()) : baseColor);
}

namespace {

/// Goes through the same nodes as `Node::GetAllInChildren`, in the same order, but tells the class by its type alone,
/// which it can because nothing derives from it: a tile's buttons are refreshed several times a second.
void GrayOutBelow(const Node& node, bool grayedOut) {
    static_assert(std::is_final_v<GrayableGraphic>);
    for (const auto& component : node.Components()) {
        const Component& each = *component;
        if (typeid(each) == typeid(GrayableGraphic))
            static_cast<GrayableGraphic&>(*component).SetGrayedOut(grayedOut);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf())
            GrayOutBelow(*child, grayedOut);
    }
}

} // namespace

void SetButtonInteractable(Button& button, bool interactable) {
    button.SetInteractable(interactable);
    GrayOutBelow(button.GetNode(), !interactable);
}

} // namespace Kestrun
