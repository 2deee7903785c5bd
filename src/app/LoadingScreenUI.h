#pragma once

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// The loading bar and its percentage, at start-up and before a battle.
class LoadingScreenUI final : public Component {
public:
    void ResetProgress();
    void SetProgress(float value, bool animate);

    Ref<Image> progressBarFill;
    Ref<Text> progressText;

private:
    void OnCreate() override { ResetProgress(); }
    void OnEnable() override;
    void OnDisable() override;
    void ShowPercentage();
};

LoadingScreenUI& BuildLoadingScreen(Node& parent);

} // namespace Kestrun
