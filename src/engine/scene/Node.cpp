#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Node::Node(std::string name, const Anchor& anchor) : name(std::move(name)), anchor(anchor), size(anchor.sizeDelta) {}

Node::~Node() = default;

std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

Node& Node::AddChild(std::string childName, const Anchor& childAnchor) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName), childAnchor));
    child.parent = this;
    child.activeInHierarchy = activeInHierarchy;
    if (IsDestroyed())
        child.Release();
    child.RefreshSize();
    Notify(&Component::OnChildrenChanged);
    return child;
}

void Node::SetParent(Node& newParent, KeepWorldPosition keep) {
    if (newParent.IsWithin(*this))
        throw std::logic_error("Cannot move " + Path() + " below itself");
    if (dying || IsDestroyed())
        return;
    if (newParent.IsDestroyed()) {
        DestroyImmediately();
        return;
    }

    const Transform world = LocalToWorld();
    const Vec2 oldSize = size;
    newParent.children.push_back(Detach());
    parent = &newParent;

    if (keep == KeepWorldPosition::Yes) {
        const Transform around = newParent.LocalToWorld();
        if (around.Determinant() != 0.f) {
            scale = glm::sign(scale) * Vec2(glm::length(world.xAxis) / glm::length(around.xAxis),
                                            glm::length(world.yAxis) / glm::length(around.yAxis));
        }
        SetSize(oldSize);
        SetPosition(world.origin);
    }
    RefreshSize();
    newParent.Notify(&Component::OnChildrenChanged);
    Notify(&Component::OnParentChanged);
    RefreshActive();
}

void Node::KeepAcrossScenes() {
    if (Node& lasting = World::Current().Lasting(); !IsWithin(lasting))
        SetParent(lasting);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (Node* match = child->name == descendantName ? child.get() : child->Find(descendantName))
            return match;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    auto& siblings = parent->children;
    auto self = std::move(siblings[static_cast<std::size_t>(SiblingIndex())]);
    std::erase(siblings, nullptr);
    siblings.insert(siblings.begin() + index, std::move(self));
    parent->Notify(&Component::OnChildrenChanged);
}

std::unique_ptr<Node> Node::Detach() {
    auto self = std::move(parent->children[static_cast<std::size_t>(SiblingIndex())]);
    std::erase(parent->children, nullptr);
    std::exchange(parent, nullptr)->Notify(&Component::OnChildrenChanged);
    return self;
}

void Node::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value)
        return;
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

void Node::RefreshActive() {
    // The flags are settled before any callback runs, since a callback may switch nodes itself.
    World& world = World::Current();
    const std::size_t from = world.waking.size();
    SpreadActive(world.waking);
    if (activeInHierarchy)
        world.Wake(from);
    else
        world.Sleep(from);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    // Most of a page that wakes has not been touched for a while. Asking for what is read next, before it is read,
    // lets the memory fetch it together rather than one piece after another.
    for (const auto& component : components) {
        // What waking it reads first: its class, its node, its flags and its class's number, which lie together but
        // may straddle a line.
        __builtin_prefetch(component.get());
        __builtin_prefetch(&component->classNumber);
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        // Its flags, its components and its children, which lie together.
        __builtin_prefetch(&child->activeSelf);
        __builtin_prefetch(&child->components);
    }
    for (const auto& child : children) {
        __builtin_prefetch(child->components.data());
        __builtin_prefetch(child->children.data());
    }
    for (const auto& child : children)
        child->SpreadActive(affected);
}

void Node::Destroy() {
    if (IsDestroyed() || std::exchange(doomed, true))
        return;
    World::Current().Doom(*this);
    parent->Notify(&Component::OnChildrenChanged);
}

void Node::DestroyImmediately() {
    if (IsDestroyed() || std::exchange(dying, true))
        return;
    doomed = true;
    RefreshActive();
    World& world = World::Current();
    // Again while callbacks move nodes in, which then go with the rest.
    while (NotifyDestroyed(world)) {
    }
    Release();
    world.Bury(Detach());
}

bool Node::NotifyDestroyed(World& world) {
    // Node by node from the top, so that a node moved out before its turn survives whole. One whose turn has come
    // can no longer be moved.
    dying = true;
    bool told = false;
    // By index, because a callback may add components and children.
    for (std::size_t index = 0; index < components.size(); ++index) // NOLINT(modernize-loop-convert)
        told = components[index]->NotifyDestroyed(world) || told;
    for (std::size_t index = 0; index < children.size(); ++index) // NOLINT(modernize-loop-convert)
        told = children[index]->NotifyDestroyed(world) || told;
    return told;
}

void Node::Release() {
    for (const auto& child : children)
        child->Release();
    for (const auto& component : components)
        component->Release();
    Expire();
}

Component& Node::Attach(std::unique_ptr<Component> component, std::size_t classNumber) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    attached.classNumber = static_cast<std::uint32_t>(classNumber);
    // What a callback adds after destroying its node must not start calls that would outlive it.
    if (IsDestroyed())
        attached.Release();
    else
        World::Current().Introduce(attached);
    return attached;
}

void Node::Notify(void (Component::*callback)()) {
    // By index, because a callback may add a component.
    for (std::size_t index = 0; index < components.size(); ++index) // NOLINT(modernize-loop-convert)
        (*components[index].*callback)();
}

void Node::SetAnchor(const Anchor& value) {
    anchor = value;
    RefreshSize();
}

void Node::SetSizeDelta(Vec2 value) {
    anchor.sizeDelta = value;
    RefreshSize();
}

void Node::RefreshSize() {
    const Vec2 newSize = StretchedSize() + anchor.sizeDelta;
    if (std::exchange(size, newSize) == newSize)
        return;
    for (int index = 0; index < ChildCount(); ++index)
        Child(index).RefreshSize();
    Notify(&Component::OnResized);
    if (parent)
        parent->Notify(&Component::OnChildResized);
}

void Node::SetPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

} // namespace Engine
