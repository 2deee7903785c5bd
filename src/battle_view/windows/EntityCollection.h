#pragma once

#include "utility/collections/Collections.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Kestrun {

/// What the combatant window pages through.
class IEntityCollection {
public:
    virtual ~IEntityCollection() = default;

    virtual int GetEntitiesCount() const = 0;
    virtual int GetSelectedEntityIndex() const = 0;
    virtual void Show(int index) = 0;
    /// Forgets those that have left the battle, except for the selected one. True if there were any.
    virtual bool DropGone() = 0;
};

/// Its own copy of a list of pointers or `Ref`s, since the battle goes on under the window.
template <class Handle>
class EntityCollection final : public IEntityCollection {
public:
    EntityCollection(std::vector<Handle> list, const Handle& selected, std::function<void(const Handle&)> showEntity)
        : entities(std::move(list)), selectedEntity(selected), showEntity(std::move(showEntity)) {
        // A dying enemy may still be touched when it has left the row.
        if (!Utility::Contains(entities, selected))
            entities.push_back(selected);
    }

    int GetEntitiesCount() const override { return static_cast<int>(entities.size()); }
    int GetSelectedEntityIndex() const override {
        return static_cast<int>(std::ranges::find(entities, selectedEntity) - entities.begin());
    }

    void Show(int index) override {
        selectedEntity = entities.at(static_cast<std::size_t>(index));
        if (selectedEntity)
            showEntity(selectedEntity);
    }

    bool DropGone() override {
        return std::erase_if(entities,
                             [this](const Handle& other) { return other != selectedEntity && IsGone(other); }) > 0;
    }

private:
    static bool IsGone(const Handle& entity) {
        if constexpr (requires { entity->IsGone(); })
            return !entity || entity->IsGone();
        return false;
    }

    std::vector<Handle> entities;
    Handle selectedEntity;
    std::function<void(const Handle&)> showEntity;
};

} // namespace Kestrun
