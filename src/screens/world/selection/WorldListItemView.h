#pragma once

#include "engine/base/Assets.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// One world's card. While the world is locked it tells how many stars are missing.
class WorldListItemView final : public Component {
public:
    void Init(int id);
    void Refresh();
    void ShowLocked(bool locked);
    int WorldID() const { return worldID; }

    Ref<Node> lockedPanel;
    Ref<Text> starsToUnlock;
    Ref<Image> cardImage;
    /// Stands before the scenery. There is a picture for each world, in order of their ids.
    Ref<Image> landmarkImage;
    std::vector<Sprite> landmarks;

private:
    int worldID = 0;
};

} // namespace Kestrun
