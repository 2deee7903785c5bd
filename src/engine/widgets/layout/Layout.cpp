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

/// Which of a node's parts were switched on when they were read.
enum Switch : std::uint8_t {
    NoSwitch = 0,
    GroupSwitch = 1,
    FitterSwitch = 2,
    ElementSwitch = 4,
    TextSwitch = 8,
    OtherSwitch = 16
};

/// What the layout has learnt of one node. It outlasts the pass, so that what holds is not measured or arranged
/// again; whatever may change it marks the node, which forgets it up the chain.
struct Record {
    const Node* node = nullptr;
    /// Whether the node is still there, as the address may have passed to another one.
    Ref<const Node> alive;
    /// Where the table points at it.
    std::size_t slot = 0;
    Parts parts;
    /// How many components the node had when they were read. Until the frame ends, components are only ever added,
    /// so while the count holds within a pass, so does what was read.
    std::size_t componentsRead = 0;
    bool partsRead = false;
    std::uint8_t partsOn = 0;
    /// The switches of all its layout elements, in their order, where it has more than the parts.
    std::uint64_t elementsOn = 0;
    /// The pass in which the parts were last read. Between passes components may have gone, so each pass reads
    /// them again before it trusts what it kept.
    std::uint32_t readIn = 0;
    std::array<std::optional<Measured>, 2> measured;
    /// The size that it had when its children were last arranged, while nothing at or below it has changed since.
    std::optional<Vec2> arranged;
    /// The pass in which its children were last arranged across again, which their heights then follow.
    std::uint32_t widenedIn = 0;
    /// When it was last marked, and when its children's arranging began, by the count of marks.
    std::uint64_t markedAt = 0;
    std::uint64_t arrangingFrom = 0;

    void Forget() {
        measured = {};
        arranged.reset();
    }
};

/// The records, found by node.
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
        records.push_back({.node = &node, .alive = node, .slot = slot});
        return records.size() - 1;
    }

    Record& operator[](std::size_t index) { return records[index]; }

    /// Drops the records of nodes that are gone, once there are twice as many records as there were after the last
    /// time. It moves the others, so it must not run while a pass holds indices.
    void DropTheGone() {
        if (records.size() < std::max(FewestSlots, keptAfterDropping * 2))
            return;
        std::erase_if(records, [](const Record& record) { return !record.alive; });
        keptAfterDropping = records.size();
        Reslot();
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
        slots.resize(std::max(FewestSlots, slots.size() * 2));
        Reslot();
    }

    void Reslot() {
        std::ranges::fill(slots, Slot{});
        recent = {};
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
    std::size_t keptAfterDropping = 0;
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
    /// What has been learnt of the nodes. A measure holds while the node keeps its size and nothing marks it or a
    /// node below it dirty, and so does how its children were arranged; nodes are not freed before a pass ends.
    Records records;
    /// The pass that is running, or that ran last.
    std::uint32_t pass = 0;
    /// How many times nodes have been marked, to tell whether one was marked while its children were arranged.
    std::uint64_t marks = 0;
    /// Whether the pass that is running trusts nothing that it did not learn itself, as laying out at once does.
    bool afresh = false;
    /// Whether the pass found something changed that had not been marked, after it may have trusted what depends
    /// on it: it then runs again.
    bool again = false;
    /// Whether a chain has shown since the last flush that was not queued, as its pass would have found all of it
    /// kept. It still counts as waiting to be laid out, as a chain that shows usually does.
    bool shownKept = false;
    /// The root last found kept in this frame, while nothing has been marked since and it has as many components: a
    /// page that shows switches on the parts of each of its chains one after another.
    const Node* keptRoot = nullptr;
    std::uint64_t keptAt = 0;
    std::size_t keptComponents = 0;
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

std::uint8_t SwitchesOf(const Parts& parts) {
    const auto on = [](const Component* part, Switch bit) {
        return part && part->IsEnabled() ? static_cast<std::uint8_t>(bit) : std::uint8_t{0};
    };
    return on(parts.group, GroupSwitch) | on(parts.fitter, FitterSwitch) | on(parts.element, ElementSwitch) |
           on(parts.text, TextSwitch) | on(parts.other, OtherSwitch);
}

std::uint64_t ElementSwitchesOf(const Node& node) {
    std::uint64_t switches = 0;
    for (const auto& component : node.Components()) {
        if (component->AsLayoutElement())
            switches = (switches << 1) | (component->IsEnabled() ? 1 : 0);
    }
    return switches;
}

bool operator==(const Parts& one, const Parts& other) {
    return one.group == other.group && one.fitter == other.fitter && one.element == other.element &&
           one.text == other.text && one.other == other.other && one.moreElements == other.moreElements;
}

template <class AnyNode>
AnyNode& ForgetUpTheChain(Queue& state, AnyNode& node, bool stopAtForgotten);

/// Reads the node's parts again. If they are not what was measured, what was kept of it and of the chain above it
/// no longer holds, and the pass, which may have trusted it already, runs again.
std::size_t Learn(Queue& state, const Node& node, std::size_t index) {
    if (index == Records::None)
        index = state.records.Add(node);
    Record& record = state.records[index];
    const bool firstInPass = std::exchange(record.readIn, state.pass) != state.pass;
    if (firstInPass && record.alive.Get() != &node) {
        // Another node has had this address.
        record.alive = node;
        record.Forget();
        record.partsRead = false;
    }
    Parts parts = Read(node);
    const std::uint8_t partsOn = SwitchesOf(parts);
    const std::uint64_t elementsOn = parts.moreElements ? ElementSwitchesOf(node) : 0;
    const bool same =
        record.partsRead && parts == record.parts && partsOn == record.partsOn && elementsOn == record.elementsOn;
    record.parts = parts;
    record.partsOn = partsOn;
    record.elementsOn = elementsOn;
    record.componentsRead = node.Components().size();
    record.partsRead = true;
    if (firstInPass && state.afresh) {
        record.Forget();
    } else if (!same && (record.measured[0] || record.measured[1] || record.arranged)) {
        ForgetUpTheChain(state, node, false);
        state.again = true;
    }
    return index;
}

/// The index of the node's record in the pass that is running, with its parts read.
std::size_t Known(Queue& state, const Node& node) {
    const std::size_t index = state.records.Find(node);
    if (index == Records::None || state.records[index].readIn != state.pass ||
        state.records[index].componentsRead != node.Components().size()) [[unlikely]]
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

template <class AnyNode>
AnyNode& RootOf(AnyNode& node) {
    AnyNode* root = &node;
    while (root->Parent() && GroupOn(*root->Parent()))
        root = root->Parent();
    return *root;
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// Whether what the node's children were given when they were last arranged holds, so that arranging them again
/// would give them the same sizes and places: nothing at or below the node has been marked since, and it has the
/// size that it had then. Their heights depend on their widths, so they hold only if the widths were not arranged
/// anew in this pass.
bool Holds(const Queue& state, const Record& record, const Node& node, Axis axis) {
    return !state.afresh && record.arranged == node.Size() &&
           (axis == Axis::Horizontal || record.widenedIn != state.pass);
}

void Arrange(Node& node, Axis axis) {
    Queue& state = *passing;
    std::size_t index = Known(state, node);
    Parts parts = state.records[index].parts;
    if (parts.fitter) {
        parts.fitter->Apply(axis);
        // Again, as what fitting resizes may add components.
        index = Known(state, node);
        parts = state.records[index].parts;
    }
    LayoutGroup* group = GroupOn(parts);
    if (!group || Holds(state, state.records[index], node, axis))
        return;
    if (Record& record = state.records[index]; axis == Axis::Horizontal || record.widenedIn != state.pass) {
        record.arranged.reset();
        record.arrangingFrom = state.marks;
        if (axis == Axis::Horizontal)
            record.widenedIn = state.pass;
    }
    group->Arrange(axis);
    // By index, because a node that is resized may add to the group.
    for (int child = 0; child < node.ChildCount(); ++child) {
        if (Node& each = node.Child(child); each.IsActiveSelf() && !each.IsDoomed())
            Arrange(each, axis);
    }
    // What was marked while the children were arranged may not be in their places yet.
    if (Record& record = state.records[Known(state, node)];
        axis == Axis::Vertical && record.markedAt <= record.arrangingFrom)
        record.arranged = node.Size();
}

void Rebuild(Node& root) {
    Queue& state = *queue;
    std::erase_if(state.dirty, [&](const Marked& marked) { return marked.node == &root; });
    state.keptRoot = nullptr;
    Node* outer = std::exchange(state.running, &root);
    if (!outer) {
        state.records.DropTheGone();
        ++state.pass;
        state.again = false;
    }
    passing = &state;
    Guarded([&] {
        Arrange(root, Axis::Horizontal);
        Arrange(root, Axis::Vertical);
        // Once: what changed unmarked has been found and forgotten by now.
        if (!outer && std::exchange(state.again, false)) {
            ++state.pass;
            Arrange(root, Axis::Horizontal);
            Arrange(root, Axis::Vertical);
        }
    });
    state.running = outer;
    if (!outer)
        passing = nullptr;
}

/// Lays out a node as a pass would that trusts nothing kept, as laying out at once does.
void RebuildAfresh(Node& root) {
    Queue& state = *queue;
    const bool outer = std::exchange(state.afresh, true);
    Rebuild(root);
    state.afresh = outer;
}

/// Lays out every root at or below the node, outer ones first: each node with something to lay out whose parent
/// lays out nothing. Nodes switched off are passed over, as a pass passes over them.
void RebuildRoots(Node& node, bool isRoot) {
    if (isRoot && (GroupOn(node) || FitterOn(node)))
        RebuildAfresh(node);
    const bool laysOut = GroupOn(node) != nullptr;
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node& child = node.Child(index); child.IsActiveSelf() && !child.IsDoomed())
            RebuildRoots(child, !laysOut);
    }
}

/// What a node asks for, and how its children are arranged, depend on itself and on what is below it, as far as
/// the groups reach: the chain ends at its root. Outside a pass, a node that has nothing kept ends it too: whatever
/// above it depends on it was forgotten with it, since what depends on a node is learnt again only by passing it.
template <class AnyNode>
AnyNode& ForgetUpTheChain(Queue& state, AnyNode& node, bool stopAtForgotten) {
    const std::uint64_t mark = ++state.marks;
    AnyNode* root = &node;
    for (AnyNode* each = &node;; each = each->Parent()) {
        if (const std::size_t index = state.records.Find(*each); index != Records::None) {
            Record& record = state.records[index];
            const bool forgotten = !record.measured[0] && !record.measured[1] && !record.arranged;
            record.Forget();
            record.markedAt = mark;
            if (stopAtForgotten && forgotten && each != &node && record.alive.Get() == each)
                return RootOf(*each);
        }
        root = each;
        if (!each->Parent() || !GroupOn(*each->Parent()))
            return *root;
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

/// Has the root laid out at the end of the frame. A root above the node was reached because it has a group, so only
/// the node itself needs looking at.
void Enqueue(Queue& state, Node& node, Node& root) {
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

/// Whether a pass of the root would find all of it as it was kept: the root's group with its children arranged at
/// the size that it has, no fitter to apply, and its parts as they were read. Marking a node forgets its chain up to
/// the root, so what is forgotten is told before the parts are read again.
bool FoundKept(Queue& state, const Node& root) {
    const std::size_t index = state.records.Find(root);
    if (index == Records::None)
        return false;
    const Record& record = state.records[index];
    if (record.arranged != root.Size() || !record.partsRead || record.componentsRead != root.Components().size() ||
        record.alive.Get() != &root)
        return false;
    const Parts parts = Read(root);
    if (!(parts == record.parts) || SwitchesOf(parts) != record.partsOn ||
        (parts.moreElements && ElementSwitchesOf(root) != record.elementsOn))
        return false;
    return GroupOn(parts) && !(parts.fitter && parts.fitter->IsEnabled());
}

/// Has the root of a node that has shown laid out at the end of the frame, unless its pass would find nothing to do.
void EnqueueShown(Queue& state, Node& node, Node& root) {
    if (state.keptRoot == &root && state.keptAt == state.marks && state.keptComponents == root.Components().size())
        return;
    const bool queued = state.lastMarked < state.dirty.size() && state.dirty[state.lastMarked].node == &root;
    if (!queued && FoundKept(state, root)) {
        state.shownKept = true;
        state.keptRoot = &root;
        state.keptAt = state.marks;
        state.keptComponents = root.Components().size();
        return;
    }
    Enqueue(state, node, root);
}

} // namespace

void MarkDirty(Node& node) {
    Queue& state = *queue;
    Enqueue(state, node, ForgetUpTheChain(state, node, !state.running));
}

void MarkSwitched(Component& part) {
    Queue& state = *queue;
    Node& node = part.GetNode();
    // A part that stops while both it and its node are on is being destroyed.
    const bool going = !part.IsActiveAndEnabled() && part.IsEnabled() && node.IsActiveInHierarchy();
    if (const std::size_t index = state.records.Find(node); index != Records::None && !going) {
        // A node shown or hidden asks for what it asked for before; a part switched on or off does not.
        const Record& record = state.records[index];
        const Parts& parts = record.parts;
        const auto bit = &part == parts.group     ? GroupSwitch
                         : &part == parts.fitter  ? FitterSwitch
                         : &part == parts.element ? ElementSwitch
                         : &part == parts.other   ? OtherSwitch
                                                  : NoSwitch;
        if (bit != NoSwitch && !parts.moreElements && record.partsRead && record.alive.Get() == &node &&
            record.componentsRead == node.Components().size() && ((record.partsOn & bit) != 0) == part.IsEnabled()) {
            // A node hidden leaves a group, which hears of it, or takes its whole chain out of sight. One shown
            // needs a pass only where something was marked while it was hidden, which forgot its chain's root.
            if (node.IsActiveInHierarchy())
                EnqueueShown(state, node, RootOf(node));
            return;
        }
    }
    MarkDirty(node);
}

void Flush() {
    Queue& state = *queue;
    state.shownKept = false;
    state.keptRoot = nullptr;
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
    return !queue->dirty.empty() || queue->shownKept;
}

void RebuildNow(Node& node) {
    RebuildAfresh(RootOf(node));
    if (!node.IsActiveInHierarchy())
        RebuildAfresh(node);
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
