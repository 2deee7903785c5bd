#pragma once

#include "engine/app/SlotTable.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"
#include "engine/scene/Anchor.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

enum class KeepWorldPosition : bool { No, Yes };
enum class IncludeInactive : bool { No, Yes };

/// A named, anchored rectangle in the scene graph. It owns its components and its children; later children are drawn
/// over earlier ones. Its local space has the origin at its pivot.
class Node final : public Tracked {
public:
    explicit Node(std::string name, const Anchor& anchor);
    ~Node();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The names from its scene down to it, for messages.
    std::string Path() const;

    // Hierarchy

    Node& AddChild(std::string childName, const Anchor& childAnchor = Anchor::Stretch());
    Node* Parent() const { return parent; }
    /// Makes it the last child of another node.
    void SetParent(Node& newParent, KeepWorldPosition keep = KeepWorldPosition::No);
    /// Moves it, with all below it, to where no scene load destroys it.
    void KeepAcrossScenes();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Doomed children are still among these. Do not change the hierarchy while going through them.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// The first node of that name below it, depth first, active or not.
    Node* Find(std::string_view descendantName) const;

    int SiblingIndex() const;
    /// Takes it out and puts it in again at the index, which is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    // Lifetime

    /// Creates, enables and disables the components at and below it before it returns.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Dooms it: at the end of the frame it is destroyed, with the children that it has then.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Destroys it now. Its memory lasts until the end of the frame, so its own callbacks may do this. A node that
    /// an `OnDestroy` moves out before its own turn survives whole, and one that it moves in is destroyed too.
    void DestroyImmediately();

    // Components

    /// On an active node the component gets `OnCreate` and `OnEnable` at once, unless a builder is running.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ClassKey<T>.Index()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// This search and the two below it begin with the node itself.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        const auto matches = GetAllInChildren<T>(inactive);
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        std::vector<T*> matches;
        CollectBelow(inactive, matches);
        return matches;
    }

    // Rectangle

    const Anchor& GetAnchor() const { return anchor; }
    void SetAnchor(const Anchor& value);
    Vec2 AnchoredPosition() const { return anchor.position; }
    void SetAnchoredPosition(Vec2 value) { anchor.position = value; }
    Vec2 SizeDelta() const { return anchor.sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const { return size; }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 value) { SetSizeDelta(value - StretchedSize()); }
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    Rect LocalRect() const { return {-anchor.pivot * size, (Vec2(1.f) - anchor.pivot) * size}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Transform

    /// Where the pivot is, in the parent's local space.
    Vec2 LocalPosition() const { return AnchorPoint() + anchor.position; }
    void SetLocalPosition(Vec2 value) { anchor.position = value - AnchorPoint(); }
    /// Where the pivot is, in world space.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 value);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = Vec2(value); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    Transform LocalToParent() const { return Transform::From(LocalPosition(), rotation, scale); }
    Transform LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

private:
    friend class World;

    /// Numbers each class of component. A component is of exactly the class that it was added as.
    template <class T>
    static inline constinit SlotKey ClassKey{};

    Component& Attach(std::unique_ptr<Component> component, std::size_t classNumber);
    std::unique_ptr<Node> Detach();
    /// The component if it is a T. Nothing derives from a final class, so its type alone decides, and faster than a
    /// cast.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            const Component& each = component;
            return typeid(each) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void CollectBelow(IncludeInactive inactive, std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component))
                matches.push_back(match);
        }
        for (const auto& child : children) {
            if (child->activeSelf || inactive == IncludeInactive::Yes)
                child->CollectBelow(inactive, matches);
        }
    }

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RefreshSize();
    void Notify(void (Component::*callback)());
    /// Tells the components at and below it that have not yet heard; false if there were none.
    bool NotifyDestroyed(World& world);
    void Release();
    Vec2 StretchedSize() const { return parent ? parent->size * (anchor.max - anchor.min) : Vec2(0.f); }
    Vec2 AnchorPoint() const {
        return parent ? parent->size * (glm::mix(anchor.min, anchor.max, anchor.pivot) - parent->anchor.pivot)
                      : Vec2(0.f);
    }

    // What switching a subtree on or off reads of every node in it comes first, together, rather than spread over
    // the whole node. The children are declared before the components, so that the components are destroyed first.
    Node* parent = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool dying = false;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    Anchor anchor;
    Vec2 size;
    Vec2 scale{1.f};
    float rotation = 0.f;
};

} // namespace Engine
