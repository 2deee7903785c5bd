#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Anything that shows one of its elements at a time, as a pager sees it. A paged window carries its own adapter.
class InteractableList : public Component {
public:
    virtual int GetCurrentObjectIndex() const = 0;
    virtual int GetObjectCount() const = 0;
    virtual void ShowObject(int index) = 0;
    /// Raise it when the count changes. An adapter may give its window's event instead.
    virtual Event<>& OnListChanged() { return listChanged; }

private:
    Event<> listChanged;
};

} // namespace Kestrun
