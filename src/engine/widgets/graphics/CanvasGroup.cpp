/*
 * Passes fading and hit blocking down through the appearance, where alphas multiply (0.5 inside
 * 0.5 gives 0.25) and one refusal is enough, while interactability is looked up by walking to the
 * root. Disabled groups do not count in that walk.
 */
#include "engine/widgets/graphics/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

void CanvasGroup::Affect(Appearance& appearance) const {
    appearance.tint.a *= alpha;
    appearance.takesHits = appearance.takesHits && blocksHits;
}

} // namespace Engine
