#pragma once

#include "content/ContentDice.h"
#include "ui/windows/Window.h"

#include <string>

namespace Engine {
class Text;
}

namespace Kestrun {

class ExtendedDieSideDescription;

/// One side of a die under a title.
class DieWallWindow final : public Window {
public:
    DieWallWindow() : Window(WindowPriority::DieWall) {}

    void Init(const ContentDice::ParsedDieSide& side, DieType dieType, std::string title);

    Ref<ExtendedDieSideDescription> dieSideDescription;
    Ref<Text> titleText;
};

} // namespace Kestrun
