#pragma once

#include "utility/Prelude.h"

#include <string>

/// Makes nodes from templates, and nodes that carry one component.
namespace Utility::Core::CreationHelper {

/// A copy of the template, renamed unless `name` is empty; none without a template. With no parent it is put at the
/// top level; with `KeepWorldPosition::Yes` it stays where it would be there.
Node* Spawn(const Template<Node>& source, std::string name, Node* parent, KeepWorldPosition keep);

template <class T>
T* GetComponentFrom(const Node* node) {
    return node ? node->Get<T>() : nullptr;
}

template <class T>
T* Spawn(const Template<Node>& source, std::string name, Node* parent, KeepWorldPosition keep) {
    return GetComponentFrom<T>(Spawn(source, std::move(name), parent, keep));
}

template <class T>
T& SpawnScriptInstance(Node& anchor, std::string name = std::string(TypeName<T>())) {
    return anchor.AddChild(std::move(name)).Add<T>();
}

} // namespace Utility::Core::CreationHelper
