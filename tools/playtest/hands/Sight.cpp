/*
 * Takes a picture of the screen and answers what a player could see and touch on it. The
 * constructor surveys the drawn graphics from back to front, notes for each node its bounds and
 * depth, and keeps the visible nodes in tree order. Names are resolved by Matches against those
 * nodes, while questions of covering compare a node's depth with the graphics in front of it. The
 * picture is not updated, so a new Sight is needed after a frame has run.
 */
#include "playtest/hands/Sight.h"

#include "engine/base/Parsing.h"
#include "engine/scene/World.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Playtest {

using namespace Engine;

namespace {

/// As shares of a rectangle, in the order in which they are tried.
constexpr std::array<Vec2, 5> TouchSpots{{{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}}};

// Puts parents before children and siblings in their order, which is the order that "#2" counts
// in. The children of an inactive node are left out along with it.
void CollectActive(Node& node, std::vector<Node*>& found) {
    found.push_back(&node);
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf())
            CollectActive(*child, found);
    }
}

std::vector<Node*> ActiveNodes() {
    std::vector<Node*> found;
    CollectActive(World::Current().Root(), found);
    return found;
}

/// Takes "#2" off the end of a name and returns 2; 0 when there is no such ending.
std::size_t TakePlace(std::string_view& name) {
    const std::size_t mark = name.rfind('#');
    if (mark == std::string_view::npos)
        return 0;
    // "Buy#2" gives 2 and leaves "Buy". "Buy#x" and "Buy#0" give 0 and keep the whole name, so a
    // node really named that way can still be found.
    const std::size_t place = Engine::ParseWhole<std::size_t>(name.substr(mark + 1)).value_or(0);
    if (place != 0)
        name = name.substr(0, mark);
    return place;
}

// Resolves the path from the right, calling itself for the part before the last slash. An ancestor
// need not be the direct parent: "PermanentOffers/Buy#2" is the second Buy at any depth below a
// PermanentOffers.
std::vector<Node*> Matches(std::string_view path, const std::vector<Node*>& among) {
    const std::size_t slash = path.rfind('/');
    const bool narrowed = slash != std::string_view::npos;
    // A name without a slash is sought below the root, so the root itself is never a match.
    const auto ancestors = narrowed ? Matches(path.substr(0, slash), among) : std::vector{&World::Current().Root()};
    std::string_view name = narrowed ? path.substr(slash + 1) : path;
    const std::size_t place = TakePlace(name);

    std::vector<Node*> matches;
    for (Node* node : among) {
        const auto isAbove = [node](const Node* ancestor) { return ancestor != node && node->IsWithin(*ancestor); };
        if (node->Name() == name && std::ranges::any_of(ancestors, isAbove))
            matches.push_back(node);
    }
    if (place == 0)
        return matches;
    // A place beyond the last match gives an empty list, not the nearest one.
    return place <= matches.size() ? std::vector{matches[place - 1]} : std::vector<Node*>{};
}

bool IsDrawn(const StagedGraphic& staged) {
    return staged.graphic->Alpha() > 0.f && staged.appearance.tint.a > 0.f;
}

bool IsNoticeable(const StagedGraphic& staged) {
    const bool catchesTouches = staged.graphic->IsHitTarget() && staged.appearance.takesHits;
    // A graphic with no alpha of its own still counts if it catches touches, as a clear touch area
    // does. One whose tint is fully transparent does not count at all.
    return staged.appearance.tint.a > 0.f && (IsDrawn(staged) || catchesTouches);
}

bool IsTouchable(const Node& node) {
    // A scroll view's dragging is left out, or else all the plain content inside it would seem to
    // belong to one big touchable node.
    return node.Get<IPressHandler>() || node.Get<IClickHandler>() ||
           (node.Get<IDragHandler>() && !node.Get<ScrollView>());
}

// Starts with the node itself, and gives null when nothing up to the root reacts to touch.
const Node* NearestTouchable(const Node* node) {
    while (node && !IsTouchable(*node))
        node = node->Parent();
    return node;
}

const Text* ReadableText(const Node& node) {
    const auto* text = node.Get<Text>();
    return text && text->IsEnabled() && text->Alpha() > 0.f && !text->GetText().empty() ? text : nullptr;
}

std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string StateOf(const Node& node) {
    std::string state;
    if (const auto* view = node.Get<ScrollView>(); view && view->content)
        state += fmt::format(" scrolled {:.2f}", view->NormalizedPosition());
    if (const auto* toggle = node.Get<Toggle>())
        state += toggle->IsOn() ? " on" : " off";
    if (const auto* slider = node.Get<Slider>())
        state += fmt::format(" at {:g}", slider->Value());
    if (const auto* control = node.Get<Control>(); control && !control->IsUsable())
        state += " locked";
    return state;
}

} // namespace

Sight::Sight() {
    const auto survey = Stage::Survey();
    graphics.assign(survey.begin(), survey.end());
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        if (!IsNoticeable(graphics[depth]))
            continue;
        const Rect rect = graphics[depth].VisibleRect();
        // Walks up to the root, so a container without a graphic of its own is visible through its
        // children.
        for (const Node* node = &graphics[depth].graphic->GetNode(); node; node = node->Parent()) {
            // Only the first graphic creates the entry, so the depth stays that of the rearmost
            // one while later ones widen the bounds. (0,0)-(10,10) at depth 3 and (5,5)-(20,8) at
            // depth 7 give (0,0)-(20,10) at depth 3.
            Rect& bounds = shown.try_emplace(node, Shown{rect, depth}).first->second.bounds;
            bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
        }
    }
    nodes = ActiveNodes();
    std::erase_if(nodes, [this](const Node* node) { return !IsVisible(*node); });
}

Node* Sight::Find(std::string_view name) const {
    const auto matches = Matches(name, nodes);
    if (matches.empty())
        return nullptr;
    // Of several nodes with one name, the first that can be reached wins, such as the Close button
    // of the front window. If all are covered, the first is returned, so callers can tell covered
    // from missing.
    const auto free = std::ranges::find_if(matches, [this](const Node* node) { return !IsCovered(*node); });
    return free != matches.end() ? *free : matches.front();
}

Node* Sight::FindActive(std::string_view name) {
    const auto matches = Matches(name, ActiveNodes());
    return matches.empty() ? nullptr : matches.front();
}

Rect Sight::VisibleRect(const Node& node) const {
    // The node must be visible, as at() throws std::out_of_range for one without an entry.
    const Rect& bounds = shown.at(&node).bounds;
    const Rect own = bounds.Intersection(node.WorldRect());
    // Children may reach beyond the node, so the bounds are cut to its own rectangle. A container
    // whose own rectangle shows nothing keeps the bounds of its content.
    return own.IsEmpty() ? bounds : own;
}

Vec2 Sight::TouchPoint(const Node& node) const {
    const Rect rect = VisibleRect(node);
    // Turns a share into a world point. For a rectangle at (100,200) of 200 x 40, the share (0.5,
    // 0.85) is (200, 234).
    const auto pointAt = [&](Vec2 spot) { return rect.min + rect.Size() * spot; };
    const auto isFree = [&](Vec2 point) { return !IsCoveredAt(node, point, Cover::Any); };
    const auto isOwn = [&](Vec2 point) { return isFree(point) && TouchedNodeAt(point) == NearestTouchable(&node); };

    // Looks first for a spot where a touch would reach this node's own touchable, and not a button
    // inside it.
    auto spot = std::ranges::find_if(TouchSpots, isOwn, pointAt);
    // Settles for any uncovered spot if there is none, or if the node belongs to nothing
    // touchable, where comparing with null would say nothing useful.
    if (spot == TouchSpots.end() || !NearestTouchable(&node))
        spot = std::ranges::find_if(TouchSpots, isFree, pointAt);
    return spot != TouchSpots.end() ? pointAt(*spot) : rect.Centre();
}

bool Sight::IsCovered(const Node& node) const {
    // TouchPoint falls back to the centre only when all five spots are covered, so testing this
    // one point answers for all of them.
    return IsCoveredAt(node, TouchPoint(node), Cover::Any);
}

std::vector<Control*> Sight::UsableControls() const {
    std::vector<Control*> controls;
    for (const Node* node : nodes) {
        auto* control = node->Get<Control>();
        // A control counts only if a touch at its point would land on that very node and not on
        // another one.
        if (control && control->IsUsable() && TouchedNodeAt(TouchPoint(*node)) == node)
            controls.push_back(control);
    }
    return controls;
}

std::string Sight::TextOf(const Node& node) const {
    std::string joined;
    for (const Node* below : nodes) {
        if (const Text* text = below->IsWithin(node) ? ReadableText(*below) : nullptr)
            joined += (joined.empty() ? "" : " | ") + text->PlainText();
    }
    return joined;
}

std::string Sight::Tree() const {
    std::string lines;
    for (const Node* node : nodes) {
        // A control's texts are on its own line.
        const bool looseText = ReadableText(*node) && !NearestTouchable(node);
        // IsHidden considers drawn graphics only, so a button behind a clear touch catcher is
        // still listed, and Describe marks it as covered.
        if ((looseText || IsTouchable(*node) || node->Get<ScrollView>()) && !IsHidden(*node))
            lines += Describe(*node) + '\n';
    }
    return lines;
}

std::vector<std::string> Sight::Faults() const {
    std::vector<std::string> faults;
    for (const Node* node : nodes) {
        const Text* text = ReadableText(*node);
        if (!text || IsHidden(*node))
            continue;
        // Searches the raw text for the marks, while the message quotes the plain text.
        const auto shows = [&](const char* mark) { return text->GetText().find(mark) != std::string::npos; };
        const char* fault = shows("#ARGH") || shows("#FOARGH") ? "is untranslated"
                            : text->Overflows()                ? "overflows"
                                                               : nullptr;
        if (fault)
            faults.push_back(fmt::format("{} {}: \"{}\"", node->Path(), fault, OnOneLine(text->PlainText())));
    }
    return faults;
}

bool Sight::IsCoveredAt(const Node& node, Vec2 point, Cover cover) const {
    // The other parts of a control do not cover its label.
    const Node* control = NearestTouchable(&node);
    // Starts at the node's own depth, because whatever lies further back cannot cover it. The
    // node's descendants are skipped, and so are other parts of the same control, but only if the
    // touchable is a real Control.
    return std::ranges::any_of(std::span(graphics).subspan(shown.at(&node).depth), [&](const StagedGraphic& front) {
        const Node& other = front.graphic->GetNode();
        return front.IsHitAt(point) && (cover == Cover::Any || IsDrawn(front)) && !other.IsWithin(node) &&
               !(control && NearestTouchable(&other) == control && control->Get<Control>());
    });
}

bool Sight::IsHidden(const Node& node) const {
    const Rect rect = VisibleRect(node);
    return std::ranges::all_of(
        TouchSpots, [&](Vec2 spot) { return IsCoveredAt(node, rect.min + rect.Size() * spot, Cover::Drawn); });
}

const Node* Sight::TouchedNodeAt(Vec2 point) const {
    // The survey runs from back to front, so the search from the end finds the frontmost hit. The
    // result is also null when that graphic belongs to nothing touchable.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [&](const StagedGraphic& staged) { return staged.IsHitAt(point); });
    return hit != graphics.rend() ? NearestTouchable(&hit->graphic->GetNode()) : nullptr;
}

std::string Sight::UniqueName(const Node& node) const {
    const auto namesakes = Matches(node.Name(), nodes);
    if (namesakes.size() <= 1)
        return node.Name();
    // Tries the parent's name before a number, as it tells the reader more. Of two Buy buttons one
    // may become "DailyOffers/Buy"; if that is still shared, it becomes "Buy#2", counted from 1 as
    // Matches does. Either form can be handed back to Find.
    if (std::string path = node.Parent()->Name() + '/' + node.Name(); Matches(path, nodes).size() == 1)
        return path;
    return fmt::format("{}#{}", node.Name(), std::ranges::find(namesakes, &node) - namesakes.begin() + 1);
}

std::string Sight::Describe(const Node& node) const {
    const Rect rect = VisibleRect(node);
    const bool touchable = IsTouchable(node);
    // A locked button named Buy, centred on (200,220) and 200 x 40 in size, begins its line with
    // "*Buy 200,220 200x40 locked".
    std::string line = fmt::format("{}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}", touchable ? "*" : " ", UniqueName(node),
                                   rect.Centre().x, rect.Centre().y, rect.Width(), rect.Height(), StateOf(node));
    if (touchable && IsCovered(node))
        line += " covered";

    const Node* owner = touchable ? &node : nullptr;
    for (const Node* below : nodes) {
        // Each text goes to its nearest touchable ancestor, so a button inside a larger one keeps
        // its label to itself. A node that is not touchable lists only its own text.
        const bool belongs = owner ? NearestTouchable(below) == owner : below == &node;
        if (const Text* text = belongs ? ReadableText(*below) : nullptr)
            line += fmt::format(" \"{}\"", OnOneLine(text->PlainText()));
    }
    return line;
}

} // namespace Playtest
