/*
 * Builds the settings window, its promo code reward panel and the cloud save popup from `Kit`
 * pieces. The helpers add nodes to the parent they are given and store those needed later in the
 * public fields of the window or component. Columns receive their rows in the order of the calls,
 * so moving a call moves its row. Click handlers capture windows and components by reference, so
 * these must outlive the buttons.
 */
#include "ui/settings/SettingsLayout.h"

#include "content/settings/ProjectSettingsDatabase.h"
#include "content/settings/StoreSettings.h"
#include "debug/DebugManager.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/rewards/RewardView.h"
#include "ui/settings/BttnEnableDebug.h"
#include "ui/settings/CloudSavesPopup.h"
#include "ui/settings/RedeemCodeRewardPopup.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/AppVersionText.h"
#include "ui/widgets/CommunityButton.h"
#include "ui/widgets/effects/PopIn.h"
#include "ui/windows/BackAction.h"
#include "ui/windows/WindowLayout.h"

#include <array>

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;
using Kit::Size;
using SettingType = SettingToogle::SettingType;

constexpr float SwitchHeight = 108.f;

// What sets one strip apart from another: its node name, the id of its label's text and the path
// of its icon.
struct SwitchLook {
    const char* name;
    const char* textId;
    const char* icon;
};

/// In the order of `SettingType`.
constexpr std::array<SwitchLook, 4> SwitchLooks{{
    {"MusicSwitch", "settings_music", "icons/music"},
    {"SoundsSwitch", "settings_sounds", "icons/sound"},
    {"VibrationsSwitch", "settings_vibrations", "icons/vibration"},
    {"SkipRollSwitch", "settings_skip_roll", "icons/dice"},
}};

// Returns the parts so that callers can keep the node or label, or add a listener later. `textId`
// and `onClick` may be empty: the sign-in link has no text at first, and the community link no
// handler.
Kit::ButtonParts BuildLink(Node& parent, std::string name, std::string_view textId, const char* icon,
                           Kit::OnClick onClick) {
    return Kit::SecondaryButton(parent, std::move(name), textId, std::move(onClick), Size(Fill, Theme::ButtonHeight))
        .WithIcon(Sprite(icon));
}

/// A strip with a picture and a label, and room at `SwitchKnob` for its state.
Text& BuildSwitchStrip(Node& strip, const SwitchLook& look, Kit::OnClick onClick) {
    Kit::Tappable(strip, std::move(onClick));
    Kit::Icon(strip, "Icon", Sprite(look.icon), Anchor::Left(Theme::IconSize, Theme::IconSize));
    // The label leaves 170 free on the right for the state picture, which is 150 wide. Widening
    // `SwitchKnob` means raising this inset too.
    return Kit::Label(strip, "Label", look.textId, Theme::Strong.Sized(44).Left(),
                      Anchor::Stretch().Inset(108, 0, 170, 0));
}

// Shared by the on and off pictures, so that they cover the same spot and the switch does not jump
// when it changes.
Anchor SwitchKnob() {
    return Anchor::Right(150, 76);
}

// Unlike the setting switches, this one has a single picture whose sprite is swapped. Its label
// has no text id, so the words are set directly.
void BuildDebugSwitch(Node& column) {
    constexpr SwitchLook Look{"DebugSwitch", "", "icons/forge"};
    Node& strip = Kit::Box(column, Look.name, Size(Fill, SwitchHeight));
    auto& button = strip.Add<BttnEnableDebug>();
    BuildSwitchStrip(strip, Look, [&button] { button.Toggle(); }).SetText("Debug tools");
    button.activeSprite = Sprite("ui/switch_on");
    button.inactiveSprite = Sprite("ui/switch_off");
    // Starts with the off picture; the component's `OnStart` then draws the real state.
    button.image = Kit::Icon(strip, "State", button.inactiveSprite, SwitchKnob());
}

void BuildSwitches(Node& body) {
    Node& well = Kit::Well(body, "Switches", Size(Fill, Fit));
    Kit::AsColumn(well, 4).padding = Padding::Symmetric(Theme::Inset, Theme::Gap);
    using enum SettingType;
    for (const SettingType type : {Music, Sounds, Vibrations, DiceRollAnim})
        BuildSettingToggle(well, type);
    // Decided once, while the window is built: without debugging the strip is not created at all.
    if (DebugManager::DebugEnabled())
        BuildDebugSwitch(well);
}

void BuildAccount(Node& body, SettingsWindow& window) {
    Kit::SectionHeading(body, "AccountHeading", "settings_account");
    // The text id is empty because the window gets the label itself, through `bttnSignInLabel`,
    // and can set its words.
    const auto signIn = BuildLink(body, "SignIn", {}, "icons/account", [&window] { window.ActionSignIn(); });
    window.bttnSignIn = signIn.node;
    window.bttnSignInLabel = signIn.label;
    window.bttnCloudSave =
        BuildLink(body, "CloudSave", "settings_cloud", "icons/cloud", [&window] { window.ActionCloudSave(); }).node;
}

void BuildPromoCode(Node& body, SettingsWindow& window) {
    constexpr float Height = 112.f;
    Kit::SectionHeading(body, "CodeHeading", "settings_code");
    Node& row = Kit::Row(body);
    // The field fills a slot of its own, and the slot takes the width that the 270 wide button
    // leaves in the row.
    TextField& field = Kit::TextField(Kit::Box(row, "CodeSlot", Size(Fill, Height)), "CodeField", "settings_code_hint",
                                      Anchor::Stretch());
    // Submitting the text field and pressing the button run the same action.
    field.OnSubmitted.AddListener([&window](const std::string&) { window.ActionReedemCode(); });
    window.reedemCodeInput = field;
    window.reedemCodeRect = field.GetNode();
    Kit::PrimaryButton(row, "Redeem", "settings_redeem", [&window] { window.ActionReedemCode(); }, Size(270, Height));
}

void BuildLinks(Node& body, SettingsWindow& window) {
    Kit::SectionHeading(body, "HelpHeading", "settings_help");
    Node& row = Kit::Row(body);
    BuildLink(row, "Glossary", "glossary_title", "icons/glossary", [&window] { window.ActionGlossary(); });
    BuildLink(row, "WhatsNew", "whats_new_title", "icons/bell", [&window] { window.ActionWhatsNew(); });

    const auto& address = Havlo::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<StoreSettings>().communityUrl;
    // Without an address there is no community link. Because of this early return, a row added
    // further down would vanish along with it; rows that do not depend on the address belong
    // above.
    if (address.empty())
        return;
    // The handler is left empty because it needs the `CommunityButton`, which can only be added
    // once the button's node exists.
    const auto parts = BuildLink(body, "Community", "settings_community", "icons/community", {});
    auto& community = parts.node.Add<CommunityButton>();
    community.link = address;
    parts.button.OnClick().AddListener([&community] { community.OpenLink(); });
}

/// A picture in a halo, to open a column.
void BuildCrest(Node& column, const char* icon, Color halo) {
    Node& crest = Kit::Box(column, "Crest", Size(Fill, 200));
    Kit::Glow(crest, "Halo", halo.WithAlpha(0.45f), Anchor::Centre(340, 340));
    Kit::Icon(crest, "Emblem", Sprite(icon), Anchor::Centre(190, 190));
}

// Builds the panel hidden, under a dimmer that sets it off from the window;
// `RedeemCodeRewardPopup::Open` fills and shows it.
RedeemCodeRewardPopup& BuildRewardPanel(Node& parent) {
    Node& root = parent.AddChild("CodeRewards");
    auto& popup = root.Add<RedeemCodeRewardPopup>();
    Kit::Dimmer(root);
    const auto frame = Kit::WindowFrame(root, "RewardFrame", "settings_code_redeemed");
    frame.node.Add<PopIn>();
    // With the frame's own close button hidden, the panel is left through the Claim button.
    frame.close.SetActive(false);
    Kit::AsColumn(frame.body, Theme::Inset);
    BuildCrest(frame.body, "icons/gift", Theme::Gold);

    Node& well = Kit::Well(frame.body, "Rewards", Size(Fill, Fit));
    // The 220 square cells lie within the range of 130 to 320 in which reward tiles look right.
    Kit::AsGrid(well, Vec2(220.f), 0, Theme::Gap, Theme::Inset);
    popup.content = well;
    // Not a stored node but a function: `Open` runs it once per reward, with the grid as the
    // parent.
    popup.rewardViewPrefab = [](Node& grid) -> RewardView& { return BuildRewardView(grid, "Reward"); };
    Kit::PrimaryButton(frame.body, "Claim", "settings_code_claim", [&popup] { popup.ClaimReward(); });
    root.SetActive(false);
    return popup;
}

} // namespace

// The enum's value is the index into `SwitchLooks`: `DiceRollAnim` is 3 and gets "SkipRollSwitch".
// A new type without an entry makes `at` throw instead of reading past the end.
SettingToogle& BuildSettingToggle(Node& column, SettingType type) {
    const SwitchLook& look = SwitchLooks.at(static_cast<std::size_t>(type));
    Node& strip = Kit::Box(column, look.name, Size(Fill, SwitchHeight));
    auto& toggle = strip.Add<SettingToogle>(type);
    BuildSwitchStrip(strip, look, [&toggle] { toggle.ActionToogle(); });
    // Both pictures are created at the same spot, and `InitToggle`, run by `OnStart`, leaves just
    // one of them active.
    toggle.toogleOff = Kit::Icon(strip, "Off", Sprite("ui/switch_off"), SwitchKnob()).GetNode();
    toggle.toogleOn = Kit::Icon(strip, "On", Sprite("ui/switch_on"), SwitchKnob()).GetNode();
    return toggle;
}

SettingsWindow& BuildSettingsWindow(Node& parent) {
    auto& window = BuildWindow<SettingsWindow>(parent, "SettingsWindow", {.mode = WindowMode::Single});
    Node& body = BuildWindowFrame(window, "settings_title").body;
    Kit::AsColumn(body);
    BuildSwitches(body);
    BuildAccount(body, window);
    BuildPromoCode(body, window);
    BuildLinks(body, window);
    Kit::Label(body, "Version", Theme::Caption).GetNode().Add<AppVersionText>();
    // Attached to the window's node and not to `body`, so that the column does not lay it out as
    // one more row.
    window.redeemCodeRewardPopup = BuildRewardPanel(window.GetNode());
    return window;
}

CloudSavesPopup& BuildCloudSavesPopup(Node& parent) {
    // The window's own back handling is switched off; otherwise the back key could bypass the
    // locked close button.
    auto& popup = BuildWindow<CloudSavesPopup>(parent, "CloudSavesPopup", {.closeOnBackAction = false});
    const auto frame = BuildWindowFrame(popup, "settings_cloud");
    popup.bttnClose = frame.close;
    // While a transfer runs the close button is not pressable, and neither is the back key.
    PressOnBackKey(frame.close, &popup);
    Kit::AsColumn(frame.body);
    BuildCrest(frame.body, "icons/cloud", Theme::Cool);
    // Created without text, since `Init` writes the first message each time the popup opens.
    popup.infoLabel = Kit::Label(Kit::Well(frame.body, "Status", Size(Fill, 170)), "Info", Theme::Body.Sized(44),
                                 Anchor::Stretch(12));
    Kit::Label(frame.body, "Note", "settings_cloud_note", Theme::Caption);

    Node& row = Kit::Row(frame.body, Theme::Inset, Size(Fill, Theme::ButtonHeight));
    // The stored buttons are the ones that `Init` hides and `BeginTransfer` locks, so all three
    // must be set before `Init` runs.
    popup.bttnLoad = Kit::SecondaryButton(row, "Load", "settings_cloud_load", [&popup] { popup.BttnLoadClick(); })
                         .WithIcon(Sprite("icons/cloud_download"))
                         .button;
    popup.bttnSave = Kit::PrimaryButton(row, "Save", "settings_cloud_save", [&popup] { popup.BttnSaveClick(); })
                         .WithIcon(Sprite("icons/cloud"))
                         .button;
    return popup;
}

} // namespace Kestrun
