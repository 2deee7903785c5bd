/*
 * Measures and places children in a line. Measure and Arrange both gather the members through
 * Items, so the group asks for room and hands it out by the same figures. Along its direction
 * lengths add up, with spacing between them; across it the largest counts, and each child is
 * placed on its own. Both calls take spareItems and give it back at the end.
 */
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/widgets/layout/SizeToContent.h"

#include <algorithm>

namespace Engine {
namespace {

LayoutSizes Exactly(float length) {
    return {length, length, 0.f};
}

/// What a child counts for in its group, with no size left open.
LayoutSizes SizesOf(const Node& child, const SizeToContent* fitter, Axis axis, ChildSize rule) {
    const float own = Along(child.Size(), axis);
    // A fitter sets the child's length itself, so that length is taken as fixed, whatever the rule
    // says.
    if (fitter && fitter->Fits(axis)) {
        const float fitted = Layout::Measure(child, axis).preferred;
        return Exactly(fitted >= 0.f ? fitted : own);
    }
    if (rule == ChildSize::Own)
        return Exactly(own);

    const LayoutSizes asked = Layout::Measure(child, axis);
    // Fill only raises the weight to at least 1: a child that asks for 3 keeps 3.
    const float flexible = std::max(asked.flexible, rule == ChildSize::Fill ? 1.f : 0.f);
    if (asked.preferred < 0.f && flexible == 0.f)
        return Exactly(own);
    return {std::max(asked.min, 0.f), std::max(asked.preferred, 0.f), flexible};
}

} // namespace

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
    std::vector<Item> items = Items(axis);
    const LayoutSizes total = Total(items, axis);
    spareItems = std::move(items);
    return {total.min + padding.Total(axis), total.preferred + padding.Total(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    std::vector<Item> items = Items(axis);
    if (axis == direction)
        ArrangeAlong(items);
    else
        ArrangeAcross(items, axis);
    spareItems = std::move(items);
}

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::Items(Axis axis) const {
    // Moving leaves the member empty, so a nested call builds its own list instead of clearing
    // this one.
    std::vector<Item> items = std::move(spareItems);
    items.clear();
    // Each child is measured as soon as it is known to be a member, which finds the record just read. Measuring
    // changes no components and makes no child a member or not. By index, in case an element measured adds a child.
    const ChildSize rule = axis == Axis::Horizontal ? childWidth : childHeight;
    const Node& node = GetNode();
    for (int index = 0; index < node.ChildCount(); ++index) {
        Node& child = node.Child(index);
        if (const Layout::Parts parts = Layout::PartsOf(child); IsMember(child, parts))
            items.push_back({&child, SizesOf(child, parts.fitter, axis, rule)});
    }
    if (reversed)
        std::ranges::reverse(items);
    return items;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Item>& items, Axis axis) const {
    const bool along = axis == direction;
    const auto combine = [along](float sum, float size) { return along ? sum + size : std::max(sum, size); };
    // Three items have two gaps. The check for an empty list keeps size() - 1 from wrapping round.
    LayoutSizes total = Exactly(along && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0.f);
    for (const Item& item : items) {
        const LayoutSizes& sizes = item.sizes;
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Item>& items) const {
    const LayoutSizes total = Total(items, direction);
    const float room = Room(direction);
    // Between min and preferred all children grow by the same fraction: min 100, preferred 200 and
    // room 150 give 0.5. The condition also avoids dividing by zero when the two are equal.
    const float towardsPreferred =
        total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1.f;
    const float perWeight = total.flexible > 0.f ? std::max(room - total.preferred, 0.f) / total.flexible : 0.f;
    const auto lengthOf = [&](const LayoutSizes& sizes) {
        return Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perWeight;
    };

    // The formula is linear, so for the total it gives the sum of the children's lengths and the
    // gaps. What is left of the room goes to the alignment.
    float start = AlignedStart(direction, room - lengthOf(total));
    for (const Item& item : items) {
        Place(*item.node, direction, start, lengthOf(item.sizes));
        start += lengthOf(item.sizes) + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Item>& items, Axis axis) const {
    const float room = Room(axis);
    for (const Item& item : items) {
        const LayoutSizes& sizes = item.sizes;
        // Without a flexible weight a child stops at its preferred length: room 100, min 0 and
        // preferred 60 leave 40 to align.
        const float length = Clamp(room, sizes.min, sizes.flexible > 0.f ? room : sizes.preferred);
        Place(*item.node, axis, AlignedStart(axis, room - length), length);
    }
}

} // namespace Engine
