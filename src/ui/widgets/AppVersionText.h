#pragma once

#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Writes the game's version into the label on its node.
class AppVersionText final : public Component {
private:
    void OnStart() override { GetNode().Get<Text>()->SetText("version. " + Application::Current().Version()); }
};

} // namespace Kestrun
