#pragma once

#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

#include <memory>

namespace Kestrun {

/// The loading bar and its percentage, at start-up and before a battle.
class LoadingScreenUI final : public Component {
public:
    void ResetProgress();
    void SetProgress(float value, bool animate);
    /// Stays over the scene that `load` brings, which replaces its own, until the pictures of that scene's first frame
    /// are made, so that the player never sees its texts on bare ground; then it goes.
    void Outlast(std::shared_ptr<SceneLoad> load);
    /// At start-up nothing has been drawn yet: its words wait for its pictures, so that the game does not open on a
    /// title over bare ground.
    void ShowWordsOncePicturesAreMade();

    Ref<Image> progressBarFill;
    Ref<Text> progressText;
    Ref<Text> title;
    Ref<Canvas> layer;
    int outlastingSortingOrder = 0;

private:
    void OnCreate() override { ResetProgress(); }
    void OnEnable() override;
    void OnDisable() override;
    void ShowPercentage();
    Routine LeaveOncePicturesAreMade(std::shared_ptr<SceneLoad> load);
    Routine ShowWordsRoutine();
    /// Until the pictures asked for so far are made, or for at most so long.
    Routine AwaitPictures(double patienceSeconds);
};

LoadingScreenUI& BuildLoadingScreen(Node& parent);

} // namespace Kestrun
