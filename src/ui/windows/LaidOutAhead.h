#pragma once

#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

/// Whether a node below the root shows once the root does.
bool ShownWithin(const Node& node, const Node& root);

/// Readies a hidden window to show, a step at a time: typesets the texts that show with it, as laying out measures
/// them all, lays it out as showing it will, and then sets those texts in their boxes. Showing it lays it out again,
/// so what shows never depends on this; the work is only found done.
class LaidOutAhead {
public:
    /// Takes the texts that show with the root now; what is added below it later is left to its showing.
    explicit LaidOutAhead(Node& root);

    /// Does the next step. Whether there was one.
    bool Step();

private:
    enum class Stage { Typesetting, LayingOut, SettingInBoxes, Done };

    Ref<Node> root;
    std::vector<Ref<Text>> texts;
    std::size_t nextText = 0;
    Stage stage = Stage::Typesetting;
};

} // namespace Kestrun
