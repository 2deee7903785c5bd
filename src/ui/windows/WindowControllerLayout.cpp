/*
 * Fills one controller with the builder function for each kind of window, so that the controller
 * can make windows without including their layouts. The scene's node gets a child that carries the
 * controller, and the assignments then store the builders without building any window. A window
 * comes into being only when the controller instantiates its template, either on request or ahead
 * of time. A new kind of window therefore needs a field in the controller and an assignment here.
 */
#include "ui/windows/WindowControllerLayout.h"

// Standard popups
#include "ui/windows/popups/PopupLayouts.h"

// Battle
#include "battle_view/dialogues/DialogueLayout.h"
#include "battle_view/windows/BattleWindowLayouts.h"

// Menu
#include "ui/glossary/GlossaryLayout.h"
#include "ui/rater/RaterLayout.h"
#include "ui/settings/SettingsLayout.h"
#include "ui/spellbook/SpellbookLayout.h"

// Dice
#include "screens/dice/info/DieInfoLayout.h"

// Chests
#include "screens/chests/contents/ChestContentsLayout.h"
#include "screens/chests/opening/ChestOpenLayout.h"
#include "screens/chests/promo/PromoChestLayout.h"

// Shop
#include "shop/view/energy/EnergyLayout.h"
#include "shop/view/windows/ShopWindowLayouts.h"

namespace Kestrun {

WindowController& BuildWindowController(Node& scene) {
    auto& windows = scene.AddChild("WindowController").Add<WindowController>();

    // Standard popups
    windows.confirmationWindow = BuildConfirmationWindow;
    windows.informationWindow = BuildInfoPopup;
    windows.tutorialHintWindow = BuildTutorialHintWindow;
    windows.whatsNewWindow = BuildWhatsNewWindow;

    // Battle
    windows.entityInfoPopup = BuildEntityInfoWindow;
    windows.dieWallsPopup = BuildDieWallsPopup;
    windows.dieWallWindow = BuildDieWallWindow;
    windows.gameplaySettingsWindow = BuildGameplaySettingsWindow;
    windows.dialogueWindow = BuildDialogueWindow;

    // Menu
    windows.settingsWindow = BuildSettingsWindow;
    windows.cloudSavesPopup = BuildCloudSavesPopup;
    windows.raterWindow = BuildRaterWindow;
    windows.glossaryWindow = BuildGlossaryWindow;
    windows.glossaryInfoPopup = BuildGlossaryInfoPopup;
    // This builder lives in the namespace of its window, unlike the others, hence the qualified
    // name.
    windows.menuSpellbookWindow = UI::Spellbook::BuildMenuSpellbookWindow;

    // Dice
    windows.dieInfoUI = BuildDieInfoWindow;

    // Chests
    windows.chestOpenWindow = BuildChestOpenWindow;
    windows.chestContentsInfoPopup = BuildChestContentsInfoPopup;
    windows.promoChestWindow = BuildPromoChestWindow;

    // Shop
    windows.noEnergyWindow = BuildNoEnergyWindow;
    windows.noAdsWindow = BuildNoAdsWindow;
    // The ordinary and the per-day offer share one window class, so the compiler accepts either
    // builder in either field. Only the pairing here tells them apart.
    windows.specialOfferWindow = BuildSpecialOfferWindow;
    windows.specialOfferPerDayWindow = BuildPerDayOfferWindow;
    windows.starterPackWindow = BuildStarterPackWindow;
    windows.confirmationStarterPackWindow = BuildConfirmCloseStarterPackWindow;
    // The same holds for these two and the starter pack's reward: three fields of one template
    // type, each with its own builder.
    windows.specialOfferRewardWindow = BuildSpecialOfferRewardWindow;
    windows.specialOfferPerDayRewardWindow = BuildPerDayOfferRewardWindow;
    windows.starterPackRewardWindow = BuildStarterPackRewardWindow;
    windows.offersScheduleWindow = BuildOffersScheduleWindow;

    return windows;
}

} // namespace Kestrun
