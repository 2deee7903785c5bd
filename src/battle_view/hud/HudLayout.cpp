/*
 * Builds the node tree of the battle screen in code and fills in the public fields through which
 * the controllers reach their widgets. Each of the three functions at the end adds a controller to
 * a new root, and the helpers then hang the parts beneath it. Some helpers use fields that an
 * earlier one has set, and later siblings lie over earlier ones, so the order of the calls matters
 * twice over. Templates are given as functions that build a fresh card, holder or slot under the
 * parent they receive.
 */
#include "battle_view/hud/HudLayout.h"

#include "battle_view/BattleMetrics.h"
#include "battle_view/cards/CardLayout.h"
#include "battle_view/dice/ArenaLayout.h"
#include "battle_view/dice/DieSlotLayout.h"
#include "battle_view/dice/DropAreas.h"
#include "battle_view/hud/EnemyRow.h"
#include "battle_view/hud/GameplayInfoPopup.h"
#include "battle_view/spells/SpellsLayout.h"
#include "battle_view/status/StatusLayout.h"
#include "battle_view/tooltips/TooltipLayout.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/windows/BackAction.h"

namespace Kestrun::Gameplay {

namespace {

constexpr float EdgeMargin = 18.f;
constexpr float TrayHeight = 180.f;

/// A shade over all of the parent, which swallows touches, with a padlock on the corner of each of the places.
Node& BuildLock(Node& parent, std::string name, const std::vector<Anchor>& padlocks = {Anchor::Stretch()}) {
    // The lock becomes the parent's last child so far, so it has to be built after whatever it is
    // to cover.
    Node& lock = Kit::Overlay(parent, std::move(name));
    lock.Add<Image>(Sprite("ui/rounded"), Color::Hex(0x0A0714, 0.55f));
    // A place only positions a padlock; the shade covers the whole parent. By default the single
    // place is the parent itself, while the bottom panel passes one for each of its two buttons.
    for (const Anchor& place : padlocks)
        Kit::Icon(lock.AddChild("Place", place), "Padlock", Sprite("icons/lock"), Anchor::TopRight(60, 60).At(10, 10));
    // While active it would block the controls beneath it, so it is off until it is wanted.
    lock.SetActive(false);
    return lock;
}

// As wide as a normal enemy's card, and CreateEnemyView widens it for a boss. The rows of cards
// and holders are arranged by the widths of their members, so equal widths keep each holder under
// its card.
Node& BuildDiceSlotsHolder(Node& row) {
    Node& holder = row.AddChild("DiceSlotsHolder", Anchor::Centre(BattleMetrics::EnemyWidth, EnemyDieSlotSize));
    Kit::AsRow(holder, Theme::SmallGap);
    return holder;
}

// The tag also serves as the node's name. The area gets only its looks and its tag here; the
// caller adds the component that gives it its behaviour.
Node& BuildDropArea(Node& parent, const char* tag, Sprite icon, std::string_view textId, const Anchor& place) {
    Node& area = Kit::Panel(parent, tag, place);
    area.SetTag(tag);
    Kit::Icon(area, "Icon", std::move(icon), Anchor::Top(96, 96).At(0, -16));
    Kit::Label(area, "Label", textId, Theme::Small.Sized(34), Anchor::BottomBand(46).Inset(10, 0).At(0, 20));
    return area;
}

void BuildTray(GameplayHeroUI& ui) {
    constexpr float AreaWidth = 216.f;
    Node& strip = ui.GetNode().AddChild("DiceStrip", Anchor::TopBand(TrayHeight).Inset(EdgeMargin, 0).At(0, -22));
    // Must be set already: the sacrifice area and the highlights of both areas are kept in the
    // hero's view, although their nodes belong to this strip.
    GameplayHeroView& hero = *ui.heroView;

    // The inset applies to both sides and leaves 216 and a gap at each end: the left for
    // rerolling, the right for sacrificing.
    Node& tray = strip.AddChild(DropTags::Tray, Anchor::Stretch().Inset(AreaWidth + Theme::SmallGap, 0));
    tray.SetTag(DropTags::Tray);
    tray.Add<Image>(Color::Clear());
    Kit::AsRow(tray, Theme::Gap);
    ui.diceTray = tray;
    ui.dieSlotViewPrefab = BuildHeroDieSlot;

    ui.rerollArea =
        BuildDropArea(strip, DropTags::Reroll, Sprite("icons/reroll"), "combat_reroll", Anchor::LeftBand(AreaWidth));
    ui.rerollArea->Add<RerollArea>();
    hero.rerollHighlight = BuildHalo(*ui.rerollArea, "RerollHighlight", Theme::Cool);

    hero.sacrificeArea = BuildDropArea(strip, DropTags::Sacrifice, Sprite("icons/sacrifice"), "combat_sacrifice",
                                       Anchor::RightBand(AreaWidth));
    hero.sacrificeArea->Add<SacrificeArea>();
    hero.sacrificeAreaHighlight = BuildHalo(*hero.sacrificeArea, "SacrificeHighlight", Theme::Good);
}

/// What is left of a button while it is away.
void BuildSocket(Node& panel, Sprite emblem, const Anchor& place) {
    Image& picture = Kit::Icon(Kit::Well(panel, "Socket", place.Inset(4, 4)), "Emblem", std::move(emblem));
    picture.SetGray(true);
    picture.SetAlpha(0.2f);
}

void BuildBottomPanel(GameplayHeroUI& ui) {
    constexpr Vec2 ButtonSize(340.f, 112.f);
    Node& panel = Kit::BottomBar(ui.GetNode(), "BottomPanel", BattleMetrics::BottomPanelHeight);
    const Anchor left = Anchor::Left(ButtonSize.x, ButtonSize.y).At(EdgeMargin, -3);
    const Anchor right = Anchor::Right(ButtonSize.x, ButtonSize.y).At(-EdgeMargin, -3);
    // The sockets come first and use the buttons' own anchors, so each lies beneath its button and
    // shows when the button is hidden.
    BuildSocket(panel, Sprite("icons/spellbook"), left);
    BuildSocket(panel, Sprite("icons/time"), right);

    // `ui` is a reference parameter, so the capture refers to the controller itself and not to
    // something local. The controller sits on a node above the button, and the handler stays valid
    // after this function has returned.
    const auto spells =
        Kit::SecondaryButton(panel, "Spells", "combat_spells", [&ui] { ui.spellsPanel->BttnSpellsClick(); }, left);
    ui.bttnShowSpells = spells.WithIcon(Sprite("icons/spellbook")).button;
    ui.spellLock = BuildLock(spells.node, "SpellLock");

    const auto mana = Kit::Counter(panel, "Mana", Sprite("icons/mana"), Anchor::Centre(230, 72).At(6, -3));
    ui.manaLabel = mana.node;
    // The drawer shows the amount of mana but the counter is down here, so spellsPanel must have
    // been built before this panel.
    ui.spellsPanel->manaText = mana.label;
    ui.heroView->manaWarningHighlight =
        BuildFlash(mana.node, "ManaWarning", Sprite("ui/highlight"), Theme::Bad, Anchor::Stretch(-26));

    const auto finish =
        Kit::PrimaryButton(panel, "EndTurn", "combat_end_turn", [&ui] { ui.BttnFinishPlayerTurnClick(); }, right);
    // BttnFinishPlayerTurnClick plays a sound of its own, and a click from the button would be
    // heard on top of it.
    ui.bttnFinishPlayerTurn = Kit::Silent(finish.button);
    ui.nextTurnLock = BuildLock(finish.node, "NextTurnLock");
    // Nothing can be ended before the dice have been thrown; OnPlayerRollEnded shows the button.
    // The one for spells is hidden by OnStart.
    finish.node.SetActive(false);

    // Comes last so that it covers both buttons and the mana counter.
    ui.bottomPanelLock = BuildLock(panel, "BottomPanelLock", {left, right});
}

void BuildTopEdge(GameplayUI& ui) {
    constexpr float Size = 104.f;
    Node& edge = ui.GetNode().AddChild("TopEdge", Anchor::TopBand(Size).Inset(EdgeMargin, 0).At(0, -14));
    const auto pause =
        Kit::IconButton(edge, "Pause", Sprite("icons/pause"), [&ui] { ui.BttnExitClick(); }, Anchor::Left(Size, Size));
    ui.bttnExit = pause.button;
    // As on a phone, the back key pauses the battle; the pause window closes on it again.
    PressOnBackKey(pause.button);
    ui.settingsBtnLock = BuildLock(pause.node, "PauseLock");
    Kit::IconButton(
        edge, "Glossary", Sprite("icons/glossary"), [&ui] { ui.BttnGlossaryClick(); }, Anchor::Right(Size, Size));

    // The labels stay empty here. RefreshEncountersLabel writes them, or hides the whole plate
    // when the level has fewer than two encounters.
    ui.encounterPlate = Kit::Panel(edge, "Encounter", Anchor::Centre(Kit::Fit, 96));
    Kit::AsRow(*ui.encounterPlate, 18.f).padding = Padding::Symmetric(40.f, 0.f);
    ui.encounterLabel = Kit::Label(*ui.encounterPlate, "EncounterLabel", Theme::Subtitle.Tinted(Theme::Ivory));
    ui.encounterNumber = Kit::Label(*ui.encounterPlate, "EncounterNumber", Theme::Number.Tinted(Theme::Gold));
}

GameplayInfoPopup& BuildTurnBanner(Node& screen, BattleArena& arena) {
    Node& layer = screen.AddChild("BannerLayer", BattleMetrics::TablePlace());
    LayOnTable(layer, arena);
    // The popup switches its own node on and off, so it gets one apart from the layer, which stays
    // active on the table.
    Node& node = layer.AddChild("TurnBanner");
    auto& banner = node.Add<GameplayInfoPopup>();
    const auto ribbon = Kit::Ribbon(node, "Ribbon", {}, Theme::Tone::Blue, Anchor::Top(860, 140).At(0, -36));
    banner.infoText = ribbon.label;
    banner.cloth = ribbon.background;
    // The ribbon's blue is only a start: ShowTurnInfo puts on one of these two cloths at every
    // turn.
    banner.playerCloth = Kit::SpriteOf(Kit::Toned::Ribbon, Theme::Tone::Blue);
    banner.enemyCloth = Kit::SpriteOf(Kit::Toned::Ribbon, Theme::Tone::Red);
    banner.infoBoxCanvas = ribbon.node.Add<CanvasGroup>();
    node.SetActive(false);
    return banner;
}

} // namespace

GameplayEnemiesUI& BuildEnemiesUI(Node& screen, Node& fxLayer) {
    Node& root = screen.AddChild("Enemies", Anchor::TopBand(BattleMetrics::EnemiesHeight));
    auto& ui = root.Add<GameplayEnemiesUI>();
    // This container and that of the cards both get an EnemyRow, which gives the holders and the
    // cards the same x as long as their number, their widths and the room agree.
    ui.dieSlotViewsContainer = root.AddChild("EnemySlots", Anchor::BottomBand(EnemyDieSlotSize).At(0, 18));
    ui.dieSlotViewsContainer->Add<EnemyRow>();
    ui.enemyViewsContainer = root.AddChild("EnemyCards", Anchor::TopBand(440).At(0, -116));
    ui.enemyViewsContainer->Add<EnemyRow>();

    // Makes a builder for one kind of card. The inner lambda copies `kind`, which ends with the
    // outer call, but only refers to fxLayer, so that node must live as long as the templates are
    // in use.
    const auto card = [&fxLayer](EnemyCardKind kind) {
        return [&fxLayer, kind](Node& row) -> GameplayEnemyView& { return BuildEnemyCard(row, kind, fxLayer); };
    };
    ui.enemyViewPrefab = card(EnemyCardKind::Normal);
    ui.enemyBossViewPrefab = card(EnemyCardKind::Boss);
    ui.enemyDiceSlotsHolderPrefab = BuildDiceSlotsHolder;
    ui.enemyDieSlotViewPrefab = BuildEnemyDieSlot;
    return ui;
}

GameplayHeroUI& BuildHeroUI(Node& screen, Node& fxLayer) {
    Node& root = Kit::BottomBar(screen, "Hero", BattleMetrics::HeroHeight);
    auto& ui = root.Add<GameplayHeroUI>();
    Node& stand = root.AddChild("HeroStand", Anchor::BottomBand(316).At(0, BattleMetrics::BottomPanelHeight + 14));
    Kit::Glow(stand, "Glow", Color::Hex(0x7B68D8, 0.35f), Anchor::Centre(1100, 460)).SetMode(ImageMode::Stretch);
    // Comes before BuildTray and BuildBottomPanel, which both store widgets in the hero's view.
    ui.heroView = BuildHeroCard(stand, fxLayer);
    BuildTray(ui);
    // The stand had to be made before the dice strip but belongs above it. The spell drawer and
    // the bottom panel are added after this and so lie over the stand in turn.
    stand.SetAsLastSibling();
    // The drawer rises over the foot of the table, which is empty while it is open, and leaves the hero, its figures
    // and its dice in sight: a spell is cast on one of them, or on an enemy.
    ui.spellsPanel = BuildSpellsPanel(root, BattleMetrics::HeroHeight, fxLayer);
    BuildBottomPanel(ui);
    return ui;
}

GameplayUI& BuildGameplayUI(Node& screen, BattleArena& arena) {
    Node& root = screen.AddChild("GameplayUI");
    auto& ui = root.Add<GameplayUI>();
    BuildTopEdge(ui);
    ui.infoPopup = BuildTurnBanner(root, arena);

    Node& tooltipLayer = root.AddChild("TooltipLayer");
    // A canvas with a sorting order of its own places the tooltips by that number and not by their
    // position in the tree.
    tooltipLayer.Add<Canvas>(TooltipSortingOrder);
    ui.tooltipPopup = BuildGameplayTooltipPopup(tooltipLayer);

    // Hangs beside the screen and not in it, so that it can also cover what else the parent holds.
    // The screen must therefore have a parent by now.
    Node& cover = screen.Parent()->AddChild("BlackScreen");
    cover.Add<Canvas>(BlackScreenSortingOrder);
    ui.blackScreen = cover.Add<Image>(Color::Black());
    return ui;
}

} // namespace Kestrun::Gameplay
