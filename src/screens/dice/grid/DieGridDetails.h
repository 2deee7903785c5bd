#pragma once

#include "utility/Prelude.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Kestrun {

class DieGridSide;
class DieSideDescription;
class DieSideView;

/// Describes the grid's focused side, compared with the one that the die has on that face now.
class DieGridDetails final : public Component {
public:
    /// There is one focus for all grids.
    static const Ref<DieGridSide>& FocusedSide() { return *focusedSide; }
    static inline AppEvent<> FocusChangedEvent;

    /// None clears the focus.
    void SetDieSide(const Ref<DieGridSide>& cell);

    /// All that tells of the side, and what stands in for it while there is no focus.
    Ref<Node> content;
    Ref<Node> placeholder;
    Ref<DieSideDescription> dieSideDescription;
    /// Around the description, which may be long.
    Ref<ScrollView> descriptionScroll;
    Ref<DieSideView> dieSideView;
    Ref<Text> tierLabel;
    Ref<Text> numberLabel;

private:
    static inline AppWide<Ref<DieGridSide>> focusedSide;
};

} // namespace Kestrun
