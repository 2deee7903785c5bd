#pragma once

#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

#include <functional>
#include <vector>

namespace Kestrun {

/// Readies hidden texts to show, a step at a time: typesets them, as laying out measures them all, lays out what holds
/// them as showing it will, and then sets those below it in their boxes, ready to draw. Showing lays out again, so what
/// shows never depends on this; the work is only found done. A text that is drawn meanwhile is left to its drawing, and
/// the layout of a root that shows to its showing; one that shows but is wholly transparent is readied all the same.
class LaidOutAhead {
public:
    enum class Stage { Typesetting, LayingOut, SettingInBoxes, Done };
    using LayOut = std::function<void(Node& root)>;

    /// Readies the texts that show with the root now, and lays the root out; what is added below it later is left to
    /// its showing.
    explicit LaidOutAhead(Node& root);
    /// Typesets `texts`, lays the root out with `layOut`, and then sets those of the texts that are below it in their
    /// boxes. Without a root, it only typesets them.
    LaidOutAhead(std::vector<Ref<Text>> texts, Ref<Node> root, LayOut layOut);

    /// What the next step does, which steps of the same stage cost much alike.
    Stage Next();
    /// Does the next step. Whether there was one.
    bool Step();
    /// Does every step that is left, at once.
    void StepAll();
    bool IsLaidOut() const { return laidOut; }
    /// Sets the texts in their boxes again, once letters that they asked for have been made, as they were stood in for
    /// until then; this redoes only the texts that had them.
    void SetInBoxesAgain();

private:
    /// Whether the next text of the stage, from `nextText` on, is one to ready.
    bool FindText();

    std::vector<Ref<Text>> texts;
    Ref<Node> root;
    LayOut layOut;
    std::size_t nextText = 0;
    Stage stage = Stage::Typesetting;
    bool laidOut = false;
};

} // namespace Kestrun
