#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class HeroInfoUI;
class HeroScreenUI;
class MergeDuplicatesPopup;

/// What a tutorial on merging would need of the hero page. The hero upgrade tutorial has its own references.
class HeroScreenTutorial final : public Component {
public:
    Ref<HeroScreenUI> heroScreenUI;
    Ref<HeroInfoUI> heroInfoUI;
    Ref<MergeDuplicatesPopup> mergePopup;
    Ref<Node> upgradeHand;
    Ref<Node> openMergeHand;
    Ref<Node> mergeBtnHand;
    Ref<Node> closeMergeHand;
};

} // namespace Kestrun
