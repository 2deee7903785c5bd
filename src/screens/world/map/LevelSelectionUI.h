#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Image;
class ScrollView;
} // namespace Engine

namespace Kestrun {

class LevelDetailsPopup;
class LevelItemView;
class LevelsLayoutBuilder;
class WorldLabel;

/// The level map of the selected world.
class LevelSelectionUI final : public Component {
public:
    static constexpr int NoLevel = -1;

    /// Builds the path anew around the newest level, and then selects `level`, unless that is `NoLevel`.
    void Open(int level);
    void Close();
    void CloseDetailsPopup();
    bool IsActive() const { return GetNode().IsActiveSelf(); }
    bool DetailsPopupOpened() const;

    void SelectLevel(int worldLevel);
    void SelectLevel(const LevelItemView& view);

    /// Level 1 comes first. They last until the next `Open`.
    const std::vector<Ref<LevelItemView>>& LevelItemsList() const;
    void DisableScrolling();

    Event<> OnOpen;
    Event<> onLevelSelected;

    Ref<WorldLabel> worldLabel;
    Ref<Image> worldBackground;
    Ref<ScrollView> levelScrollRect;
    /// Optional: a node whose taps select nothing.
    Ref<LevelItemView> selectedLevelView;
    Ref<LevelsLayoutBuilder> levelsLayoutBuilder;
    Ref<LevelDetailsPopup> levelDetailsPopup;

private:
    void OnStart() override;

    void FocusNewestLevel();
};

} // namespace Kestrun
