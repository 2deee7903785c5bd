/*
 * Holds the builders that panels of the world page share: the world's name, the back button, the
 * level title, the energy price, the reward tile and the tutorial's lock. Each adds nodes under
 * the one it is given and returns the parts that its caller must fill or switch later. They set up
 * structure and looks, while texts that depend on the level or the world are left to the
 * components.
 */
#include "screens/world/RoadLayout.h"

#include "screens/Hidden.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/BackAction.h"

namespace Kestrun {

namespace {

constexpr float SmallRewardSize = 160.f;
constexpr float LargeRewardSize = 190.f;

void BuildRewardTile(LevelRewardView& view, float size) {
    Node& tile = Kit::Box(view.GetNode(), "Tile", Kit::Size(size, size));
    view.rewardView = BuildRewardView(tile, "Reward", Anchor::Stretch());
    // Runs while the reward's pictures are the tile's only images, so just these can be grayed.
    // The border, star, tick and question mark are added afterwards and keep their colours.
    // Inactive images are included because a reward may have hidden parts.
    for (Image* image : tile.GetAllInChildren<Image>(IncludeInactive::Yes))
        image->GetNode().GetOrAdd<GrayableGraphic>();

    view.border =
        Kit::Icon(tile, "Border", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold), Anchor::Stretch(-7)).GetNode();
    // Created after the reward but moved ahead of it among the tile's children, so that it does
    // not cover the picture.
    view.border->SetAsFirstSibling();
    view.starFill = Hidden(Kit::Icon(tile, "Star", Sprite("icons/star"), Anchor::Top(64, 64).At(0, 32)));
    view.tick = Hidden(Kit::Icon(tile, "Tick", Sprite("icons/tick"), Anchor::TopRight(68, 68).At(18, 18)));
    view.unknown = Hidden(Kit::Icon(tile, "Unknown", Sprite("icons/help")));
}

} // namespace

WorldLabel& BuildWorldLabel(Node& area) {
    // Both labels start without a text of their own. WorldLabel::SetWorld fills them.
    Node& node = Kit::Box(area, "WorldLabel", Anchor::TopBand(RoadHeaderHeight));
    auto& label = node.Add<WorldLabel>();
    label.worldText = Kit::Ribbon(node, "Name", {}, Theme::Tone::Purple, Anchor::Centre(620, 130).At(0, -14)).label;
    label.worldStarsText = Kit::Counter(node, "Stars", Sprite("icons/star"), Anchor::Right(208, 64).At(-10, -2)).label;
    return label;
}

Button& BuildRoadBackButton(Node& area, WorldScreen& page) {
    const Anchor corner = Anchor::TopLeft(Theme::ControlHeight, Theme::ControlHeight).At(Theme::Margin, -28);
    // The handler keeps a reference to the page, so the page must live as long as the button.
    // BttnBackClick plays the sound itself, hence the silent button.
    Button& button = Kit::Silent(Kit::BackButton(area, [&page] { page.BttnBackClick(); }, corner).button);
    PressOnBackKey(button);
    return button;
}

Text& BuildLevelTitle(Node& row, float size) {
    // This word stays as it is; callers set only the number.
    Kit::Label(row, "Level", "map_level", Theme::Title.Sized(size));
    return Kit::Label(row, "LevelNumber", Theme::Number.Sized(size).Tinted(Theme::Gold));
}

EnergyCostParts BuildEnergyCost(const Kit::ButtonParts& button) {
    Node& group = Kit::Box(button.content, "Cost", Kit::Size(Kit::Fit, Kit::Fit));
    Kit::AsRow(group, 0.f).padding.left = Theme::SmallGap;
    Kit::Icon(group, "Energy", Sprite("inline/energy"), Kit::Size(56, 56));
    // Callers hide the whole group when energy is off, so the icon and the amount go together.
    return {group, Kit::Label(group, "Amount", Theme::Action)};
}

LevelRewardView& BuildLevelReward(Node& row, std::string name, Axis axis) {
    Node& node = Kit::Box(row, std::move(name), Kit::Size(Kit::Fill, Kit::Fit));
    auto& view = node.Add<LevelRewardView>();
    const Theme::Lettering lettering = Theme::Caption.Tinted(Theme::Ivory);
    if (axis == Axis::Horizontal) {
        Kit::AsRow(node, 20.f);
        // The tile goes in before the description, since the order of creation is the order in the
        // row or column. Here the text box is as tall as the tile, 160, so the two line up side by
        // side.
        BuildRewardTile(view, SmallRewardSize);
        view.descriptionText = Kit::Label(node, "Description", lettering.Left(), Kit::Size(Kit::Fill, SmallRewardSize));
    } else {
        Kit::AsColumn(node, Theme::SmallGap);
        BuildRewardTile(view, LargeRewardSize);
        view.descriptionText =
            Kit::Label(node, "Description", lettering.Aligned(TextAlign::Top), Kit::Size(Kit::Fill, 112));
    }
    return view;
}

Node& BuildTutorialLock(Node& parent, const Anchor& anchor) {
    return Hidden(Kit::Icon(parent, "TutorialLock", Sprite("icons/lock"), anchor));
}

} // namespace Kestrun
