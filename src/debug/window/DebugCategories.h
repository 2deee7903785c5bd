#pragma once

#include <span>

namespace Kestrun::Debugs {

class Gui;

/// One page of the debug window. It reads every value anew whenever it is drawn.
struct DebugCategory {
    const char* name;
    void (*draw)(Gui&);
};

/// In the order in which the window lists them.
std::span<const DebugCategory> DebugCategories();

} // namespace Kestrun::Debugs
