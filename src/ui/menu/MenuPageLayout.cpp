/*
 * Makes page areas inside the safe area, differing only in the bottom inset: of 1920 units, 1920 -
 * 216 - 180 = 1524 remain, or 1704 for the tall one.
 */
#include "ui/menu/MenuPageLayout.h"

#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun {
namespace {

Node& BuildArea(Node& page, std::string name, float bottom) {
    return Widgets::BuildSafeArea(page).AddChild(std::move(name),
                                                 Anchor::Stretch().Inset(0, MenuTopBarHeight, 0, bottom));
}

} // namespace

Node& BuildPageArea(Node& page, std::string name) {
    return BuildArea(page, std::move(name), MenuBottomBarHeight);
}

Node& BuildTallPageArea(Node& page, std::string name) {
    return BuildArea(page, std::move(name), 0.f);
}

} // namespace Kestrun
