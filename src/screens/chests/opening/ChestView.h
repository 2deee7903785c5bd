#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
}

namespace Kestrun {

/// The picture of a chest that can spring open.
class ChestView final : public Component {
public:
    void SetSprites(Sprite closedSprite, Sprite openedSprite);
    void Open();
    /// Shuts it again.
    void Restart() { ShowOpened(false); }

    Ref<Node> opened;
    Ref<Node> closed;
    Ref<Image> openedImage;
    Ref<Image> closedImage;

private:
    void ShowOpened(bool isOpened);
};

} // namespace Kestrun
