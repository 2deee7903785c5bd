/*
 * Draws the category list and the selected page side by side within the bounding box. Both are
 * described anew in each pass; only the selected index and the scroll position last between
 * passes, and a press in the list changes both.
 */
#include "debug/window/DebugWindow.h"

#include "debug/window/DebugCategories.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

#include <cmath>

namespace Kestrun::Debugs {
namespace {

constexpr float CategoryListsPerWindow = 6.f;

} // namespace

GuiSkin DebugWindow::ScaledSkin(float screenWidth) const {
    if (!skin)
        return {};
    const float scale = screenWidth / ReferenceWidth;
    GuiSkin scaled = *skin;
    // On a screen 1080 wide the scale is 1.5, so a font size of 10 with a multiplier of 2 becomes
    // 30. The multiplier does not touch the scrollbar.
    scaled.fontSize = std::ceil(scale * fontSizeMultiplier * skin->fontSize);
    scaled.scrollbarWidth = std::ceil(scale * skin->scrollbarWidth);
    return scaled;
}

DebugWindow::Columns DebugWindow::Divide(float windowWidth, float scrollbarWidth) {
    const float listWidth = windowWidth / CategoryListsPerWindow;
    // Room for two scrollbars is kept free: a width of 720 with scrollbars of 15 gives 120 for the
    // list and 570 for the content.
    return {listWidth, std::floor(windowWidth - listWidth - 2.f * scrollbarWidth)};
}

void DebugWindow::OnGui(Gui& gui) {
    const Rect window = boundingBox->WorldRect();
    const Columns columns = Divide(window.Width(), Skin().scrollbarWidth);
    gui.Area(window, [&] {
        gui.SideColumn(columns.categoryListWidth, [&] { DrawCategoryList(gui); });
        gui.ScrollView(categoryScroll, columns.contentWidth, [&] { DebugCategories()[categoryIndex].draw(gui); });
    });
}

GuiSkin DebugWindow::Skin() const {
    return ScaledSkin(Screen::Size().x);
}

bool DebugWindow::IsShown() const {
    return Scenes::Find(gameLoader) != &Scenes::TopLevel();
}

void DebugWindow::DrawCategoryList(Gui& gui) {
    for (std::size_t index = 0; index < DebugCategories().size(); ++index) {
        const auto select = [this, index] {
            categoryIndex = index;
            // Otherwise the new page would start at the scroll position of the previous one.
            categoryScroll.reset();
        };
        gui.Row({{DebugCategories()[index].name, select, index == categoryIndex ? selectedColor : Color::White()}});
    }
}

} // namespace Kestrun::Debugs
