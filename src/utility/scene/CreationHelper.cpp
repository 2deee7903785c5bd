/*
 * Copies a template into the scene, under a parent or at the top level.
 */
#include "utility/scene/CreationHelper.h"

#include "engine/scene/Scenes.h"

namespace Utility::Core {

Node* CreationHelper::Spawn(const Template<Node>& source, std::string name, Node* parent, KeepWorldPosition keep) {
    if (!source)
        return nullptr;
    // To keep its world position, the copy is first made at the top level and only then moved
    // under the parent.
    Node& copy = source.Instantiate(parent && keep == KeepWorldPosition::No ? *parent : Scenes::TopLevel());
    if (parent && keep == KeepWorldPosition::Yes)
        copy.SetParent(*parent, keep);
    if (!name.empty())
        copy.SetName(std::move(name));
    return &copy;
}

} // namespace Utility::Core
