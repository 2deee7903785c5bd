#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
}

namespace Kestrun {
class LevelItemView;
class LevelSelectionUI;
} // namespace Kestrun

namespace Kestrun::Tutorial {

/// What a tutorial may do to the level map.
class LevelSelectionTutorial final : public Component {
public:
    /// Throws `std::out_of_range` for a level that the map does not show.
    Ref<LevelItemView> GetLevelItem(int level) const;
    /// The hand lasts as long as the level's node.
    void CreateTutorialHandForLevel(int level);
    void ShowBattleTutorialHand() const { battleTutorialHand->SetActive(true); }

    /// What a click on the battle button does now. Whoever keeps it can still raise it after an override.
    std::shared_ptr<Event<>> ButtonAction() const;
    /// Makes the callback all that a click on the battle button does.
    void OverrideBattleButtonAction(std::function<void()> callback) const;

    void DisableScrolling() const;
    void ToggleBackBtnLock(bool shouldLock) const;
    /// Keeps the level's details, and the battle button in them, above this box while it shows. None lets them down.
    void KeepDetailsClearOf(Ref<const Node> box) { keptClearOf = std::move(box); }

    Ref<LevelSelectionUI> levelSelectionUI;
    Template<Node> levelTutorialHandPrefab;
    Ref<Node> battleTutorialHand;
    Ref<Button> battleButton;
    Ref<Button> backButton;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void LiftDetails();

    Ref<const Node> keptClearOf;
    float lift = 0.f;
};

} // namespace Kestrun::Tutorial
