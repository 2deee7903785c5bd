#include "engine/widgets/layout/Layout.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/SizeToContent.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Layout {
namespace {

/// One layout may dirty another, but a longer chain than this is two of them fighting.
constexpr int MaxRounds = 32;

/// What a node asked for, and the size that it had when it was asked.
struct Measured {
    Vec2 size;
    LayoutSizes sizes;
};

struct Queue {
    std::vector<Ref<Node>> dirty;
    /// The root of the pass that is running. What that pass resizes does not dirty it again.
    Node* running = nullptr;
    /// While a pass runs, each group above a node would measure it again. A measure holds while the node keeps its
    /// size and nothing marks it or a node below it dirty; nodes are not freed before the pass ends.
    std::unordered_map<const Node*, std::array<std::optional<Measured>, 2>> measured;
    Subscription eachFrame = Application::Current().On(FramePhase::Layout).Subscribe(Flush);
    Subscription textChanges = Graphic::OnPreferredSizeChanged.Subscribe(MarkDirty);
};

AppWide<Queue> queue;

/// Gathers the opinions of a node's layout elements on one size.
struct Vote {
    float size = LayoutSizes::None;
    int priority = std::numeric_limits<int>::min();

    void Cast(float wanted, int weight) {
        if (wanted >= 0.f && std::pair(weight, wanted) > std::pair(priority, size))
            *this = {wanted, weight};
    }
};

LayoutGroup* GroupOn(const Node& node) {
    for (const auto& component : node.Components()) {
        ILayoutElement* element = component->AsLayoutElement();
        if (LayoutGroup* group = element ? element->AsGroup() : nullptr)
            return group->IsEnabled() ? group : nullptr;
    }
    return nullptr;
}

Node& RootOf(Node& node) {
    return node.Parent() && GroupOn(*node.Parent()) ? RootOf(*node.Parent()) : node;
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

void Arrange(Node& node, Axis axis) {
    if (auto* fitter = node.Get<SizeToContent>())
        fitter->Apply(axis);
    LayoutGroup* group = GroupOn(node);
    if (!group)
        return;
    group->Arrange(axis);
    // By index, because a node that is resized may add to the group.
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node& child = node.Child(index); child.IsActiveSelf() && !child.IsDoomed())
            Arrange(child, axis);
    }
}

void Rebuild(Node& root) {
    std::erase_if(queue->dirty, [&](const Node* node) { return node == &root; });
    Node* outer = std::exchange(queue->running, &root);
    Guarded([&] {
        Arrange(root, Axis::Horizontal);
        Arrange(root, Axis::Vertical);
    });
    queue->running = outer;
    if (!outer)
        queue->measured.clear();
}

/// Lays out every root at or below the node, outer ones first: each node with something to lay out whose parent
/// lays out nothing. Nodes switched off are passed over, as a pass passes over them.
void RebuildRoots(Node& node, bool isRoot) {
    if (isRoot && (GroupOn(node) || node.Get<SizeToContent>()))
        Rebuild(node);
    const bool laysOut = GroupOn(node) != nullptr;
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node& child = node.Child(index); child.IsActiveSelf() && !child.IsDoomed())
            RebuildRoots(child, !laysOut);
    }
}

/// What a node asks for depends on itself and on what is below it.
void ForgetMeasures(const Node& node) {
    auto& measured = queue->measured;
    for (const Node* changed = &node; changed; changed = changed->Parent())
        measured.erase(changed);
}

LayoutSizes MeasureNow(const Node& node, Axis axis) {
    Vote min;
    Vote preferred;
    Vote flexible;
    if (const auto* text = node.Get<Text>(); text && text->IsEnabled())
        preferred.Cast(axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight(node.Size().x), 0);
    for (const auto& component : node.Components()) {
        const ILayoutElement* element = component->AsLayoutElement();
        if (!element || !component->IsEnabled())
            continue;
        const LayoutSizes sizes = element->Measure(axis);
        min.Cast(sizes.min, element->LayoutPriority());
        preferred.Cast(sizes.preferred, element->LayoutPriority());
        flexible.Cast(sizes.flexible, element->LayoutPriority());
    }
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

} // namespace

void MarkDirty(Node& node) {
    Queue& state = *queue;
    if (state.running)
        ForgetMeasures(node);
    Node& root = RootOf(node);
    if (&root == state.running || !root.IsActiveInHierarchy() || (!GroupOn(root) && !root.Get<SizeToContent>()))
        return;
    if (std::ranges::find(state.dirty, &root, &Ref<Node>::Get) == state.dirty.end())
        state.dirty.emplace_back(root);
}

void Flush() {
    for (int round = 0; !queue->dirty.empty(); ++round) {
        auto roots = std::exchange(queue->dirty, {});
        std::erase_if(roots, [](const Node* root) { return !root; });
        if (round == MaxRounds && !roots.empty()) {
            Log::Error("The layout of {} does not settle", roots.front()->Path());
            return;
        }
        std::ranges::stable_sort(roots, {}, [](const Node* root) { return DepthOf(*root); });
        for (Node* root : roots) {
            // An earlier pass may have destroyed it. One hidden since it was marked is left until it shows again, as
            // showing it marks it: laying it out now would be done again.
            if (!root)
                continue;
            if (Node& outer = RootOf(*root); outer.IsActiveInHierarchy())
                Rebuild(outer);
        }
    }
}

bool IsPending() {
    return !queue->dirty.empty();
}

void RebuildNow(Node& node) {
    Rebuild(RootOf(node));
    if (!node.IsActiveInHierarchy())
        Rebuild(node);
    Flush();
}

void RebuildHidden(Node& node) {
    RebuildRoots(node, true);
}

LayoutSizes Measure(const Node& node, Axis axis) {
    Queue& state = *queue;
    if (!state.running)
        return MeasureNow(node, axis);
    const auto along = static_cast<std::size_t>(axis == Axis::Horizontal ? 0 : 1);
    if (const auto found = state.measured.find(&node); found != state.measured.end()) {
        if (const auto& kept = found->second[along]; kept && kept->size == node.Size())
            return kept->sizes;
    }
    // Measuring looks below, which adds to the map, so the entry is found again afterwards.
    const LayoutSizes sizes = MeasureNow(node, axis);
    state.measured[&node][along] = Measured{node.Size(), sizes};
    return sizes;
}

} // namespace Engine::Layout
