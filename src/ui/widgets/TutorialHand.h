#pragma once

#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

/// The glove that shows the player where to tap. Its node is the fingertip. It takes no touches, and is drawn just
/// above the layer that it stands in, so that no list clips it and no neighbour hides it.
class TutorialHand final : public Component {
public:
    /// Points up, with the fingertip at its origin.
    Ref<Node> glove;
    /// Spreads from the fingertip at every tap.
    Ref<Node> ripple;
    /// How far the glove draws back between taps.
    float reach = 0.f;

private:
    void OnEnable() override;
    void OnDisable() override { tapping.Kill(); }

    Sequence tapping;
};

/// A hidden hand with its fingertip so far from the parent's middle. It points up, turned counter-clockwise by
/// `degrees`.
Node& BuildTutorialHand(Node& parent, std::string name = "TutorialHand", Vec2 fingertip = {}, float degrees = 30.f);
/// For a card or tile with its words beneath a picture: the finger rests on the picture, and the hand lies off to the
/// right, clear of the words.
Node& BuildTutorialHandOnPicture(Node& parent, Vec2 fingertip);

} // namespace Kestrun
