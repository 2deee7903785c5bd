#pragma once

#include "data/dice/Die.h"
#include "ui/widgets/TabController.h"

#include <array>

namespace Engine {
class Text;
}

namespace Kestrun {

class DieInfoUI;
class DieSideDescription;
class DieSideView;
class ItemView;
class ShardsBar;

/// A die's picture, shards and experience.
class DieOverviewPanel final : public Component {
public:
    void SetDie(Die& die);

    Ref<ShardsBar> shardsBar;
    Ref<Text> expText;
    Ref<ItemView> icon;
};

/// A list of the six sides that a die shows now.
class DieDetailsPanel final : public Component {
public:
    void SetDie(const Die& die);

    std::array<Ref<DieSideDescription>, Die::FaceCount> dieSideDescriptions;
    std::array<Ref<DieSideView>, Die::FaceCount> dieSideViews;
    std::array<Ref<Text>, Die::FaceCount> numberTexts;
};

/// A group of tabs for a die's window. Selecting one changes nothing but the tabs themselves.
class DieInfoTabController final : public TabController {
public:
    Ref<DieInfoUI> dieInfoUI;
};

} // namespace Kestrun
