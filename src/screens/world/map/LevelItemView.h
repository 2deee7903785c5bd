#pragma once

#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class LevelData;

/// One level's node on the map.
class LevelItemView final : public Component {
public:
    struct LevelGraphic {
        Sprite encountersAmountNormal;
        Sprite encountersAmountHighlighted;
    };

    /// A world's node pictures, by the level's number of encounters.
    struct WorldGraphics {
        WorldID worldID{};
        std::vector<LevelGraphic> singleEncounterGraphics;
        std::vector<LevelGraphic> doubleEncounterGraphics;
        std::vector<LevelGraphic> tripleEncounterGraphics;
        LevelGraphic bossEncounterGraphic;
    };

    void Init(const ContentWorld::ParsedLevel& level);
    const ContentWorld::ParsedLevel& LevelContent() const { return *levelContent; }
    bool Interactable() const { return interactable; }

    /// During the first tutorial levels it also locks every level but the newest.
    void SetLocked(bool lock);
    void SetHighlight(bool highlighted);
    void SetGrayedOut(bool grayed);
    /// Always the same for the same level.
    LevelGraphic GetLevelGraphics(const ContentWorld::ParsedLevel& level) const;

    void LevelViewClick();

    /// A tap has selected the level.
    Event<> onClick;

    Ref<Text> levelText;
    Color grayedTextColor;
    Ref<Node> star;
    Ref<Node> locked;
    Ref<Node> highlight;
    Ref<Image> encountersAmountIcon;
    /// Holds the mark's two placements, of which the one away from the path is shown.
    Ref<Node> hardIndicator;
    Ref<Node> hardLeftIndicator;
    Ref<Node> hardRightIndicator;
    std::vector<WorldGraphics> worldsGraphics;

private:
    void OnCreate() override;

    const ContentWorld::ParsedLevel* levelContent = nullptr;
    const LevelData* levelData = nullptr;
    Color originalTextColor;
    bool interactable = true;
};

/// A row that holds one level's node at its left or its right.
class LevelItemRow final : public Component {
public:
    void Init(const ContentWorld::ParsedLevel& level, bool putInRightSlot);

    Ref<Node> leftSlot;
    Ref<Node> rightSlot;
    Ref<LevelItemView> levelItemView;
};

} // namespace Kestrun
