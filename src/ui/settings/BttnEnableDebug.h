#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
}

namespace Kestrun {

/// The settings' switch for the debug-only elements. It hides itself unless debugging is allowed.
class BttnEnableDebug final : public Component {
public:
    Ref<Image> image;
    Sprite activeSprite;
    Sprite inactiveSprite;

    void Toggle();

private:
    void OnStart() override;
    void Refresh() const;
};

} // namespace Kestrun
