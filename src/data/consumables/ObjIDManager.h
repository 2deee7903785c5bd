#pragma once

#include "utility/serialization/Archive.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Kestrun {

/// A saved list of content ids, one for each owned unit, with an object of its own for each unit while the game runs.
template <class T>
class ObjIDManager {
public:
    ObjIDManager() = default;
    ObjIDManager(ObjIDManager&&) noexcept = default;
    ObjIDManager& operator=(ObjIDManager&&) noexcept = default;
    virtual ~ObjIDManager() = default;

    /// Makes the objects anew from the saved list.
    void Load() {
        units.clear();
        for (const int id : objectsIDs)
            MakeUnit(id);
    }

    std::vector<T*> Objects() const {
        std::vector<T*> objects;
        objects.reserve(units.size());
        for (const Unit& unit : units)
            objects.push_back(unit.object.get());
        return objects;
    }

    void Add(int id, int amount = 1) {
        for (int added = 0; added < amount; ++added) {
            MakeUnit(id);
            objectsIDs.push_back(id);
        }
    }

    /// Removes one unit, if there is any.
    void Remove(int id) {
        if (const auto stored = std::ranges::find(objectsIDs, id); stored != objectsIDs.end())
            objectsIDs.erase(stored);
        if (const auto unit = std::ranges::find(units, id, &Unit::id); unit != units.end())
            units.erase(unit);
    }

    int GetObjCount(int id) const { return static_cast<int>(std::ranges::count(objectsIDs, id)); }

    /// None for an object that is not held here.
    std::optional<int> GetObjID(const T& object) const {
        const auto unit = std::ranges::find(units, &object, [](const Unit& each) { return each.object.get(); });
        return unit != units.end() ? std::optional(unit->id) : std::nullopt;
    }

    void Describe(Archive& archive) { archive.Field("objectsIDs", objectsIDs); }

protected:
    /// None for an id that the content lacks: it stays in the saved list, without an object.
    virtual std::unique_ptr<T> MapIdToObj(int id) const = 0;

private:
    struct Unit {
        int id;
        std::unique_ptr<T> object;
    };

    void MakeUnit(int id) {
        if (auto object = MapIdToObj(id))
            units.push_back({id, std::move(object)});
    }

    std::vector<int> objectsIDs;
    std::vector<Unit> units;
};

} // namespace Kestrun
