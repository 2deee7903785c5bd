#pragma once

namespace Engine {
class Node;
}

namespace Playtest {

/// A plain screen with one of every control, over everything else, for trying the engine by itself. Its text "Status"
/// says what was done last.
Engine::Node& BuildWidgetScreen(Engine::Node& parent);

} // namespace Playtest
