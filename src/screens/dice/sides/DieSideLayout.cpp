/*
 * Builds the tile that shows a side of a die and connects its pictures and texts to a DieSideView.
 * Its measures are fractions of the requested size, so one builder serves small and large tiles.
 * The button variant wraps the same tile and makes it open the side's details.
 */
#include "screens/dice/sides/DieSideLayout.h"

#include "battle_view/status/EffectsViewLayout.h"
#include "core/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/GrayableGraphic.h"

#include <algorithm>

namespace Kestrun {

DieSideView& BuildDieSideView(Node& parent, std::string name, float size) {
    // Each picture starts without a sprite, which is set later. The GrayableGraphic is what lets
    // the view find the picture when it grays the tile out.
    const auto picture = [](Node& on, std::string pictureName, const Anchor& anchor) -> Image& {
        Image& image = Kit::Icon(on, std::move(pictureName), {}, anchor);
        image.GetNode().Add<GrayableGraphic>();
        return image;
    };

    Image& background = picture(parent, std::move(name), Anchor::Centre(size, size));
    Node& root = background.GetNode();
    auto& view = root.Add<DieSideView>();
    view.background = background;
    view.singleIcon = picture(root, "Icon", Anchor::Stretch(size * 0.17f));
    view.doubleIcon1 = picture(root, "FirstIcon", Anchor::Between({0.13f, 0.37f}, {0.63f, 0.87f}));
    // The two icons each cover half the tile's width and height and overlap near the middle. This
    // one is made later and so lies on top.
    view.doubleIcon2 = picture(root, "SecondIcon", Anchor::Between({0.4f, 0.12f}, {0.9f, 0.62f}));

    const float iconSize = size * 0.27f;
    view.effectsView = BuildEffectsView(root, iconSize, Anchor::BottomBand(iconSize).At(0, -iconSize * 0.2f));

    // A tile of 200 gets a badge of 60. At 120 the fraction would give 36, so the minimum of 46
    // applies and the cost stays readable.
    const float badge = std::max(46.f, size * 0.3f);
    Node& cost = picture(root, "Cost", Anchor::TopLeft(badge, badge).At(-badge * 0.15f, badge * 0.15f)).GetNode();
    cost.Get<Image>()->SetSprite(Kit::SpriteOf(Kit::Toned::Dot, Theme::Tone::Green));
    // The negative inset lets the text reach half a badge beyond each edge, so a longer cost still
    // has room.
    view.value = Kit::Label(cost, "Value", Theme::Small.Sized(badge * 0.68f), Anchor::Stretch(-badge / 2));
    return view;
}

DieSideView& BuildDieSideButton(Node& parent, std::string name, float size) {
    DieSideView& view = BuildDieSideView(parent, std::move(name), size);
    // The plain tile lets touches through, so its background has to be made touchable here.
    view.background->SetHitTarget(true);
    Kit::Tappable(view.GetNode(), [&view] { view.OpenWallWindowAsCurrent(); });
    return view;
}

Button& WithUpgradeSound(Button& button) {
    // Each call adds a listener, so a button should be passed through here once.
    button.OnFeedback.AddListener([] { AudioManager::PlaySound(&GameSoundsSO::menuUpgrade); });
    return Kit::Silent(button);
}

} // namespace Kestrun
