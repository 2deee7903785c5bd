#pragma once

#include "engine/widgets/controls/Button.h"
#include "utility/Prelude.h"

#include <algorithm>
#include <vector>

namespace Kestrun {

/// Steps through a list with a left and a right button, each shown only while it leads somewhere.
template <class T>
class ObjectSelector : public Component {
public:
    /// Starts on `selected`, or on the first if that is not in the list, and announces it.
    void SetObjects(std::vector<T> list, const T& selected) {
        objects = std::move(list);
        const auto found = std::ranges::find(objects, selected);
        Select(found != objects.end() ? static_cast<std::size_t>(found - objects.begin()) : 0);
    }

    void GetPrevious() {
        if (!objects.empty() && (loop || current > 0))
            Select((current + objects.size() - 1) % objects.size());
    }

    void GetNext() {
        if (!objects.empty() && (loop || current + 1 < objects.size()))
            Select((current + 1) % objects.size());
    }

    void RefreshButtons() {
        leftBtn->SetActive(loop ? objects.size() > 1 : current > 0);
        rightBtn->SetActive(loop ? objects.size() > 1 : current + 1 < objects.size());
    }

    /// The list must not be empty.
    const T& GetCurrentObject() const { return objects.at(current); }

    Event<T> OnObjectSelected;

    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    /// Whether the last object is followed by the first.
    bool loop = false;

protected:
    /// An override calls this first.
    void OnCreate() override {
        lifetimeSubscriptions += leftBtn->OnClick().Subscribe([this] { GetPrevious(); });
        lifetimeSubscriptions += rightBtn->OnClick().Subscribe([this] { GetNext(); });
    }

private:
    void Select(std::size_t index) {
        current = index;
        RefreshButtons();
        if (!objects.empty())
            OnObjectSelected.Raise(GetCurrentObject());
    }

    std::vector<T> objects;
    std::size_t current = 0;
};

} // namespace Kestrun
