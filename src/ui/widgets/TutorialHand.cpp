/*
 * Builds the hand and loops its tap: the glove draws back while the ripple spreads and fades, then
 * returns to the fingertip. Enabling the node starts the loop afresh, and disabling it kills it.
 */
#include "ui/widgets/TutorialHand.h"

#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

constexpr float DrawBackSeconds = 0.55f;
constexpr float TapSeconds = 0.3f;

} // namespace

void TutorialHand::OnEnable() {
    // The search starts at the parent, so that the canvas added to the hand's own node is not
    // taken for the layer at a later enabling.
    const Canvas* layer = GetNode().Parent()->GetInParents<Canvas>();
    GetNode().GetOrAdd<Canvas>().SetSortingOrder((layer ? layer->SortingOrder() : 0) + 1);

    Image& ring = *ripple->Get<Image>();
    // A killed sequence can leave the parts in mid-move, so the starting pose is set again.
    glove->SetAnchoredPosition({});
    ripple->SetScale(0.f);
    ring.SetAlpha(1.f);
    tapping = Sequence(GetNode())
                  .Append(Tween::MoveAnchoredY(glove, -reach, DrawBackSeconds).SetEase(Ease::InOutSine))
                  .Join(Tween::Scale(ripple, 1.f, DrawBackSeconds).SetEase(Ease::OutCubic))
                  .Join(Tween::Fade(Ref<Graphic>(ring), 0.f, DrawBackSeconds).SetEase(Ease::InQuad))
                  .Append(Tween::MoveAnchoredY(glove, 0.f, TapSeconds).SetEase(Ease::InQuad));
    tapping.SetLoops(Tween::Forever).SetUnscaled();
}

Node& BuildTutorialHand(Node& parent, std::string name, Vec2 fingertip, float degrees) {
    Node& node = Kit::Overlay(parent, std::move(name), Anchor::Centre(1, 1).At(fingertip.x, fingertip.y));
    // Hidden before the component is added, so that `OnEnable` does not run while `glove` and
    // `ripple` are still unset.
    node.SetActive(false);
    node.SetRotation(degrees);

    auto& hand = node.Add<TutorialHand>();
    hand.reach = 28.f;
    hand.ripple = Kit::Icon(node, "Ripple", Sprite("tutorial/ripple"), Anchor::Centre(150, 150)).GetNode();
    Anchor byFingertip = Anchor::Centre(130, 130);
    // The fingertip's place within the picture, which puts it on the node's origin when the glove
    // is at zero.
    byFingertip.pivot = {0.42f, 0.95f};
    hand.glove = Kit::Icon(node, "Glove", Sprite("tutorial/hand"), byFingertip).GetNode();
    return node;
}

Node& BuildTutorialHandOnPicture(Node& parent, Vec2 fingertip) {
    constexpr float FromTheRight = 100.f;
    return BuildTutorialHand(parent, "TutorialHand", fingertip, FromTheRight);
}

} // namespace Kestrun
