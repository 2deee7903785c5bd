#include "engine/widgets/layout/Layout.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/SizeToContent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <typeinfo>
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

/// What a pass has learnt of one node.
struct Record {
    const Node* node = nullptr;
    /// Where the table points at it.
    std::size_t slot = 0;
    Parts parts;
    /// How many components the node had when they were read. Until the frame ends, components are only ever added,
    /// so while the count holds, so does what was read.
    std::size_t componentsRead = 0;
    std::array<std::optional<Measured>, 2> measured;
};

/// The records of a pass, found by node. Emptying it costs what it holds, not what it has held at most.
class Records {
public:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    /// The index of the node's record, or `None`.
    std::size_t Find(const Node& node) const {
        // A group looks at a child's parts and then measures it, and a node's parts are read again as it is fitted.
        if (&node == recent.node)
            return recent.index;
        if (slots.empty())
            return None;
        for (std::size_t slot = FirstSlot(node); slots[slot].node; slot = Next(slot)) {
            if (slots[slot].node == &node) {
                recent = slots[slot];
                return slots[slot].index;
            }
        }
        return None;
    }

    /// Makes a record for a node that has none. It may move the others.
    std::size_t Add(const Node& node) {
        if ((records.size() + 1) * 2 > slots.size())
            Grow();
        std::size_t slot = FirstSlot(node);
        while (slots[slot].node)
            slot = Next(slot);
        slots[slot] = {&node, records.size()};
        recent = slots[slot];
        records.push_back({.node = &node, .slot = slot});
        return records.size() - 1;
    }

    Record& operator[](std::size_t index) { return records[index]; }

    void Clear() {
        for (const Record& record : records)
            slots[record.slot] = {};
        records.clear();
        recent = {};
    }

private:
    /// The node is there to be compared without a look into the records.
    struct Slot {
        const Node* node = nullptr;
        std::size_t index = 0;
    };
    static constexpr std::size_t FewestSlots = 64;

    std::size_t FirstSlot(const Node& node) const {
        // Fibonacci hashing: the high bits of the product mix all the bits of the address.
        constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&node) * Multiplier) >> shift);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    /// Keeps the table at most half full, so that a search ends soon.
    void Grow() {
        slots.assign(std::max(FewestSlots, slots.size() * 2), {});
        shift = 64 - std::countr_zero(slots.size());
        for (std::size_t index = 0; index < records.size(); ++index) {
            Record& record = records[index];
            record.slot = FirstSlot(*record.node);
            while (slots[record.slot].node)
                record.slot = Next(record.slot);
            slots[record.slot] = {record.node, index};
        }
    }

    std::vector<Record> records;
    std::vector<Slot> slots;
    /// The slot last found or added. Indices hold until the records are cleared.
    mutable Slot recent;
    int shift = 64;
};

/// A root waiting to be laid out. Marking compares the node's address, and looks whether the node is still there
/// only when the address matches, so that many marks while a page wakes do not read every root's reference.
struct Marked {
    Node* node;
    Ref<Node> ref;
};

struct Queue {
    std::vector<Marked> dirty;
    /// Where the last root that was marked is, or was, in `dirty`. A page that wakes marks many nodes of one chain
    /// in a row, and a node often more than once.
    std::size_t lastMarked = 0;
    /// The root of the pass that is running. What that pass resizes does not dirty it again.
    Node* running = nullptr;
    /// While a pass runs, each group above a node would measure it again, and each step would look through its
    /// components. A measure holds while the node keeps its size and nothing marks it or a node below it dirty; nodes
    /// are not freed before the pass ends.
    Records records;
    Subscription eachFrame = Application::Current().On(FramePhase::Layout).Subscribe(Flush);
    Subscription textChanges = Graphic::OnPreferredSizeChanged.Subscribe(MarkDirty);
};

AppWide<Queue> queue;

/// The queue of the pass that is running, if one is. The steps of a pass reach it without looking it up in the
/// application; there is one application at a time, and a pass ends before the call that started it returns.
Queue* passing = nullptr;

/// Gathers the opinions of a node's layout elements on one size.
struct Vote {
    float size = LayoutSizes::None;
    int priority = std::numeric_limits<int>::min();

    void Cast(float wanted, int weight) {
        if (wanted >= 0.f && std::pair(weight, wanted) > std::pair(priority, size))
            *this = {wanted, weight};
    }
};

Parts Read(const Node& node) {
    // Nothing derives from these, so their types alone tell them.
    static_assert(std::is_final_v<LayoutElement> && std::is_final_v<Text> && std::is_final_v<SizeToContent>);
    Parts parts;
    for (const auto& component : node.Components()) {
        // Asking a component what it is costs less than comparing types, and rules most of them out.
        if (ILayoutElement* element = component->AsLayoutElement()) {
            if (LayoutGroup* group = element->AsGroup(); group && !parts.group)
                parts.group = group;
            else if (const Component& each = *component;
                     !group && !parts.element && typeid(each) == typeid(LayoutElement))
                parts.element = static_cast<LayoutElement*>(component.get());
            else if (!parts.other)
                parts.other = component.get();
            else
                parts.moreElements = true;
        } else if (const Component& each = *component; component->AsVisual()) {
            if (!parts.text && typeid(each) == typeid(Text))
                parts.text = static_cast<Text*>(component.get());
        } else if (!parts.fitter && typeid(each) == typeid(SizeToContent)) {
            parts.fitter = static_cast<SizeToContent*>(component.get());
        }
    }
    return parts;
}

/// Makes a record for a node new to the pass, or reads the parts of one that has gained components.
std::size_t Learn(Queue& state, const Node& node, std::size_t index) {
    if (index == Records::None)
        index = state.records.Add(node);
    Record& record = state.records[index];
    record.parts = Read(node);
    record.componentsRead = node.Components().size();
    return index;
}

/// The index of the node's record in the pass that is running, with its parts read.
std::size_t Known(Queue& state, const Node& node) {
    const std::size_t index = state.records.Find(node);
    if (index == Records::None || state.records[index].componentsRead != node.Components().size()) [[unlikely]]
        return Learn(state, node, index);
    return index;
}

Parts Current(const Node& node) {
    return passing ? passing->records[Known(*passing, node)].parts : Read(node);
}

LayoutGroup* GroupOn(const Parts& parts) {
    return parts.group && parts.group->IsEnabled() ? parts.group : nullptr;
}

/// Outside a pass, looking for a group alone costs less than reading all the parts.
LayoutGroup* GroupOn(const Node& node) {
    if (passing)
        return GroupOn(Current(node));
    for (const auto& component : node.Components()) {
        ILayoutElement* element = component->AsLayoutElement();
        if (LayoutGroup* group = element ? element->AsGroup() : nullptr)
            return group->IsEnabled() ? group : nullptr;
    }
    return nullptr;
}

SizeToContent* FitterOn(const Node& node) {
    return passing ? Current(node).fitter : node.Get<SizeToContent>();
}

Node& RootOf(Node& node) {
    Node* root = &node;
    while (root->Parent() && GroupOn(*root->Parent()))
        root = root->Parent();
    return *root;
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

void Arrange(Node& node, Axis axis) {
    Parts parts = Current(node);
    if (parts.fitter) {
        parts.fitter->Apply(axis);
        // Again, as what fitting resizes may add components.
        parts = Current(node);
    }
    LayoutGroup* group = GroupOn(parts);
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
    Queue& state = *queue;
    std::erase_if(state.dirty, [&](const Marked& marked) { return marked.node == &root; });
    Node* outer = std::exchange(state.running, &root);
    passing = &state;
    Guarded([&] {
        Arrange(root, Axis::Horizontal);
        Arrange(root, Axis::Vertical);
    });
    state.running = outer;
    if (!outer) {
        passing = nullptr;
        state.records.Clear();
    }
}

/// Lays out every root at or below the node, outer ones first: each node with something to lay out whose parent
/// lays out nothing. Nodes switched off are passed over, as a pass passes over them.
void RebuildRoots(Node& node, bool isRoot) {
    if (isRoot && (GroupOn(node) || FitterOn(node)))
        Rebuild(node);
    const bool laysOut = GroupOn(node) != nullptr;
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node& child = node.Child(index); child.IsActiveSelf() && !child.IsDoomed())
            RebuildRoots(child, !laysOut);
    }
}

/// What a node asks for depends on itself and on what is below it. A node that the pass has not reached has no
/// measure, and neither has anything above it been measured from what is below it: a group measures its children,
/// which reaches them.
void ForgetMeasures(Queue& state, const Node& node) {
    for (const Node* changed = &node; changed; changed = changed->Parent()) {
        const std::size_t index = state.records.Find(*changed);
        if (index == Records::None)
            return;
        state.records[index].measured = {};
    }
}

LayoutSizes MeasureNow(const Node& node, Axis axis, const Parts& parts) {
    Vote min;
    Vote preferred;
    Vote flexible;
    if (const Text* text = parts.text; text && text->IsEnabled())
        preferred.Cast(axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight(node.Size().x), 0);
    const auto cast = [&](const LayoutSizes& sizes, int priority) {
        min.Cast(sizes.min, priority);
        preferred.Cast(sizes.preferred, priority);
        flexible.Cast(sizes.flexible, priority);
    };
    if (parts.moreElements) {
        for (const auto& component : node.Components()) {
            if (const ILayoutElement* element = component->AsLayoutElement(); element && component->IsEnabled())
                cast(element->Measure(axis), element->LayoutPriority());
        }
    } else {
        // The highest vote wins whatever the order, so the elements read ahead are asked without looking through
        // the components again.
        if (const LayoutGroup* group = parts.group; group && group->IsEnabled())
            cast(group->Measure(axis), group->LayoutPriority());
        if (const LayoutElement* element = parts.element; element && element->IsEnabled())
            cast(element->Measure(axis), element->LayoutPriority());
        if (Component* other = parts.other; other && other->IsEnabled()) {
            const ILayoutElement& element = *other->AsLayoutElement();
            cast(element.Measure(axis), element.LayoutPriority());
        }
    }
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

} // namespace

void MarkDirty(Node& node) {
    Queue& state = *queue;
    if (state.running)
        ForgetMeasures(state, node);
    Node& root = RootOf(node);
    // A root above the node was reached because it has a group, so only the node itself needs looking at.
    if (&root == state.running || !root.IsActiveInHierarchy() || (&root == &node && !GroupOn(root) && !FitterOn(root)))
        return;
    auto& dirty = state.dirty;
    if (state.lastMarked >= dirty.size() || dirty[state.lastMarked].node != &root) {
        state.lastMarked = static_cast<std::size_t>(std::ranges::find(dirty, &root, &Marked::node) - dirty.begin());
        if (state.lastMarked == dirty.size()) {
            dirty.push_back({&root, root});
            return;
        }
    }
    // A node destroyed while queued may have left its address to this one, which then joins the queue as new.
    if (Marked& queued = dirty[state.lastMarked]; !queued.ref) {
        queued.node = nullptr;
        state.lastMarked = dirty.size();
        dirty.push_back({&root, root});
    }
}

void Flush() {
    Queue& state = *queue;
    for (int round = 0; !state.dirty.empty(); ++round) {
        // Outer ones first, each depth worked out once.
        std::vector<std::pair<int, Ref<Node>>> byDepth;
        byDepth.reserve(state.dirty.size());
        for (Marked& marked : std::exchange(state.dirty, {})) {
            if (marked.ref)
                byDepth.emplace_back(DepthOf(*marked.ref), std::move(marked.ref));
        }
        if (round == MaxRounds && !byDepth.empty()) {
            Log::Error("The layout of {} does not settle", byDepth.front().second->Path());
            return;
        }
        std::ranges::stable_sort(byDepth, {}, &std::pair<int, Ref<Node>>::first);
        for (const auto& [depth, root] : byDepth) {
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

Parts PartsOf(const Node& node) {
    return Current(node);
}

LayoutSizes Measure(const Node& node, Axis axis) {
    if (!passing)
        return MeasureNow(node, axis, Read(node));
    Queue& state = *passing;
    const auto along = static_cast<std::size_t>(axis == Axis::Horizontal ? 0 : 1);
    const std::size_t index = Known(state, node);
    if (const auto& kept = state.records[index].measured[along]; kept && kept->size == node.Size())
        return kept->sizes;
    // Measuring looks below, which adds records and may move this one, so it is found again by its index.
    const Parts parts = state.records[index].parts;
    const LayoutSizes sizes = MeasureNow(node, axis, parts);
    state.records[index].measured[along] = Measured{node.Size(), sizes};
    return sizes;
}

} // namespace Engine::Layout
