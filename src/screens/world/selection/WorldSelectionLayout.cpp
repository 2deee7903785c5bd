#include "screens/world/selection/WorldSelectionLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/RectMask.h"
#include "screens/world/RoadLayout.h"
#include "screens/world/selection/WorldListItemView.h"
#include "screens/world/selection/WorldScrollRect.h"
#include "ui/menu/MenuPageLayout.h"

namespace Kestrun {

namespace {

constexpr float CardWidth = 800.f;
constexpr float CardGap = 56.f;
constexpr float FooterHeight = 230.f;

/// The part of a card inside its frame.
Node& BuildCardFace(Node& card) {
    Node& face = Kit::Box(card, "Face", Anchor::Stretch(12));
    face.Add<RectMask>();
    Kit::Icon(card, "Frame", Sprite("ui/ornate_frame"), Anchor::Stretch());
    return face;
}

void BuildLockedPanel(WorldListItemView& card, Node& face) {
    Node& panel = Kit::Dimmer(face, "Locked").GetNode();
    card.lockedPanel = panel;
    Node& column = Kit::Column(panel, Theme::Gap, Anchor::Stretch(90));
    Kit::Icon(column, "Padlock", Sprite("icons/lock"), Kit::Size(240, 240));
    Node& stars = Kit::Row(column, Theme::SmallGap);
    Kit::Icon(stars, "Star", Sprite("icons/star"), Kit::Size(100, 100));
    card.starsToUnlock = Kit::Label(stars, "StarsToUnlock", Theme::BigNumber);
    Kit::Label(column, "Hint", "map_locked_hint", Theme::Body);
}

WorldListItemView& BuildWorldCard(Node& pages) {
    Node& node = Kit::Box(pages, "WorldCard", Kit::Size(CardWidth, Kit::Fill));
    auto& card = node.Add<WorldListItemView>();
    Node& face = BuildCardFace(node);
    card.cardImage = Kit::Backdrop(face, {});
    card.landmarkImage = Kit::Backdrop(face, {});
    card.landmarks = {Sprite("worlds/forest_landmark"), Sprite("worlds/forge_landmark")};
    BuildLockedPanel(card, face);
    return card;
}

Node& BuildComingSoonCard(Node& pages) {
    Node& node = Kit::Box(pages, "ComingSoonCard", Kit::Size(CardWidth, Kit::Fill));
    Node& face = BuildCardFace(node);
    Kit::Backdrop(face);
    Kit::Glow(face, "Glow", Theme::Arcane, Anchor::Centre(900, 900).At(0, 90)).SetAlpha(0.45f);
    Node& column = Kit::Column(face, Theme::Gap, Anchor::Stretch(90));
    Kit::Icon(column, "Picture", Sprite("worlds/uncharted"), Kit::Size(460, 460));
    Kit::Label(column, "Hint", "coming_soon_hint", Theme::Body);
    return node;
}

void BuildPager(WorldSelectionUI& ui, Node& area) {
    const auto scroll =
        Kit::ScrollRow(area, "Worlds", CardGap, Anchor::Stretch().Inset(0, RoadHeaderHeight + 10, 0, FooterHeight));
    scroll.view.wheelStep = 0.f;
    ui.scrollRect = scroll.view;
    ui.worldItemTemplate = BuildWorldCard;
    ui.comingSoonCard = BuildComingSoonCard(scroll.content);

    auto& pager = scroll.node.Add<WorldScrollRect>();
    pager.pageSize = CardWidth;
    pager.horizontalLayoutGroup = scroll.content.Get<HorizontalLayoutGroup>();
    ui.worldScrollRect = pager;
}

void BuildFooter(WorldSelectionUI& ui, Node& area) {
    Node& row = Kit::Row(area, 40.f, Anchor::BottomBand(FooterHeight).At(0, 6));
    const Anchor arrow = Kit::Size(Theme::ButtonHeight, Theme::ButtonHeight);
    ui.previousWorldBtn = Kit::IconButton(
                              row, "PreviousWorld", Sprite("icons/back"), [&ui] { ui.BttnWorldPreviousClick(); }, arrow)
                              .button;
    const auto select =
        Kit::PrimaryButton(row, "SelectWorld", {}, [&ui] { ui.BttnSelectClick(); }, Kit::Size(472, 144));
    ui.nextWorldBtn =
        Kit::IconButton(row, "NextWorld", Sprite("icons/next"), [&ui] { ui.BttnWorldNextClick(); }, arrow).button;

    ui.selectBtn = Kit::Silent(select.button);
    ui.selectBtnText = select.label;
    ui.selectBtnCanvasGroup = select.node.GetOrAdd<CanvasGroup>();
    ui.selectBtnLock = BuildTutorialLock(select.node, Anchor::Left(80, 80).At(24, 4));
}

} // namespace

WorldSelectionUI& BuildWorldSelection(Node& page) {
    auto& ui = BuildMenuPage<WorldSelectionUI>(page, "WorldSelection");
    Node& area = BuildPageArea(ui.GetNode());
    BuildPager(ui, area);
    ui.worldLabel = BuildWorldLabel(area);
    BuildFooter(ui, area);
    return ui;
}

} // namespace Kestrun
