#pragma once

#include "utility/Prelude.h"

#include <optional>

namespace Kestrun {

class TabController;

/// One of a group of tabs: unselected, selected or disabled. Its content shifts while it is selected.
class Tab : public Component {
public:
    /// For its button: asks the group to select it.
    void Click();

    /// These change only this tab, and not what its group takes to be selected.
    void Select();
    void Deselect();
    void Disable();
    void Enable() { disabled = false; }

    bool IsSelected() const { return selected; }
    bool IsDisabled() const { return disabled; }

    Ref<TabController> tabController;
    Ref<Node> content;
    /// Optional; active while the tab is selected.
    Ref<Node> highlight;
    bool animated = true;
    Vec2 selectOffset{0.f, -50.f};

protected:
    virtual void OnTabDisable() {}
    virtual void OnSelect();
    virtual void OnDeselect();

private:
    void ShowSelected(bool shown);

    bool selected = false;
    bool disabled = false;
    /// Where the content stood before it first moved.
    std::optional<Vec2> unselectedPosition;
};

} // namespace Kestrun
