#pragma once

#include "utility/Prelude.h"

#include <string>

// What every page's builder starts with.
//
//     auto& page = BuildMenuPage<DoorScreen>(pages, "DoorPage");
//     Kit::Backdrop(page.GetNode());
//     BuildDoorList(BuildPageArea(page.GetNode()));

namespace Kestrun {

inline constexpr float MenuTopBarHeight = 216.f;
/// The selected button stands 20 units higher.
inline constexpr float MenuBottomBarHeight = 180.f;

/// An inactive node as large as the screen, with the page on it. The bars are drawn over it.
template <class T>
T& BuildMenuPage(Node& pages, std::string name) {
    Node& node = pages.AddChild(std::move(name));
    node.SetActive(false);
    return node.Add<T>();
}

/// The part of a full-screen node that the two bars leave free: 1080 by at least 1524.
Node& BuildPageArea(Node& page, std::string name = "Area");
/// The same down to the foot of the screen, for a panel that hides the bottom bar.
Node& BuildTallPageArea(Node& page, std::string name = "Area");

} // namespace Kestrun
