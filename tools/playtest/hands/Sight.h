#pragma once

#include "engine/render/Stage.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class Control;
}

namespace Playtest {

/// What the player sees at one moment; it is good until the next frame. A node is visible when it, or something
/// below it, is drawn or takes touches on the screen.
///
/// A name is a node's name, and may be narrowed by ancestors at any distance ("ShopWindow/Close") and by a place
/// among the matches in tree order ("Card#2", "Row#3/Buy").
class Sight {
public:
    Sight();

    /// Of several matches the first that is not covered, or else the first. None if there is no match.
    Engine::Node* Find(std::string_view name) const;
    /// The same among all active nodes, also those that are scrolled out of view.
    static Engine::Node* FindActive(std::string_view name);

    /// In tree order.
    const std::vector<Engine::Node*>& VisibleNodes() const { return nodes; }
    bool IsVisible(const Engine::Node& node) const { return shown.contains(&node); }
    /// The rest is for visible nodes. This is the part of one that shows, in world space.
    Engine::Rect VisibleRect(const Engine::Node& node) const;
    /// Where to touch it: the middle, unless that is covered or belongs to a control inside it.
    Engine::Vec2 TouchPoint(const Engine::Node& node) const;
    /// Whether something in front of it would take the touch.
    bool IsCovered(const Engine::Node& node) const;

    /// The controls that a touch would work now, in tree order.
    std::vector<Engine::Control*> UsableControls() const;
    /// The texts at and below a node as the player reads them, joined by " | ".
    std::string TextOf(const Engine::Node& node) const;

    /// One line for each control and each other text that is not hidden behind something.
    std::string Tree() const;
    /// One line for each such text that overflows or shows the mark of a missing translation.
    std::vector<std::string> Faults() const;

private:
    struct Shown {
        /// Around all that shows at and below the node.
        Engine::Rect bounds;
        /// The place in `graphics` of the hindmost of that.
        std::size_t depth = 0;
    };

    enum class Cover { Any, Drawn };

    bool IsCoveredAt(const Engine::Node& node, Engine::Vec2 point, Cover cover) const;
    bool IsHidden(const Engine::Node& node) const;
    const Engine::Node* TouchedNodeAt(Engine::Vec2 point) const;
    std::string UniqueName(const Engine::Node& node) const;
    std::string Describe(const Engine::Node& node) const;

    /// Back to front.
    std::vector<Engine::StagedGraphic> graphics;
    std::unordered_map<const Engine::Node*, Shown> shown;
    /// The visible ones, in tree order.
    std::vector<Engine::Node*> nodes;
};

} // namespace Playtest
