#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
}

namespace Kestrun {

/// A tab of the glossary, on a node with a button. The selected one rises, lights up and draws the shared marker under
/// itself, also while a battle is paused.
class GlossaryTab final : public Component {
public:
    static constexpr float AnimationSeconds = 0.2f;

    void SelectTab(float animDur = AnimationSeconds);
    void UnselectTab();

    Ref<Node> tabIndicator;
    Ref<Node> tabContent;
    Ref<Image> tabBg;
    Color defaultColor;
    Color selectedColor;

private:
    void OnCreate() override;
    void DoSelect(float seconds);
    void DoUnselect(float seconds) { Animate(0.f, defaultColor, seconds); }
    void DoMoveIndicator();
    void Animate(float rise, Color color, float seconds);

    static inline AppWide<Ref<GlossaryTab>> selectedTab;
    bool selected = false;
};

} // namespace Kestrun
