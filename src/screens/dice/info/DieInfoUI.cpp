/*
 * Runs the die window from opening to closing. The die is stored first, and the opening then fills
 * the panels and subscribes to the upgrade events. Button presses only change the die; the window
 * redraws when the resulting event arrives. A tier upgrade also scrolls to the new row and plays
 * the unlocking, and a bought side throws off sparks.
 */
#include "screens/dice/info/DieInfoUI.h"

#include "core/MenuEvents.h"
#include "data/dice/DieManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/dice/grid/DieGridDetails.h"
#include "screens/dice/grid/WindowDieUpgradeGrid.h"
#include "screens/dice/info/DieInfoPanels.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/menu/MenuController.h"
#include "ui/widgets/effects/Scatter.h"
#include "ui/widgets/effects/SimpleShine.h"
#include "ui/widgets/effects/Wobble.h"
#include "ui/windows/WindowController.h"

#include <cmath>

namespace Kestrun {
namespace {

constexpr int SparkCount = 30;
constexpr float SparkReach = 90.f;
constexpr float SparkFlightSeconds = 1.5f;
constexpr float SparkLifeSeconds = 2.f;
constexpr float SparkWobble = 60.f;

constexpr float SwellSeconds = 0.5f;
constexpr float SettleSeconds = 1.f;
constexpr float NewLevelAt = 0.35f;

} // namespace

void WindowController::ShowDieInfoUi(Die& die, bool hideBottomBar) {
    currentDieInfoUI = Make(dieInfoUI);
    currentDieInfoUI->Init(die, hideBottomBar);
}

void DieInfoUI::Init(Die& shownDie, bool hideBottomBar) {
    // Both values must be set before the window opens, because OnOpened reads them.
    die = shownDie;
    bottom = hideBottomBar;
    TryToOpenWindow();
}

void DieInfoUI::OnOpened() {
    if (bottom)
        MenuController::Instance()->HideScreensPanel();
    detailsPanel->SetDieSide(nullptr);
    Refresh();

    subscriptions += DieManager::DieSideUpgradeEvent.Subscribe([this] { OnUpgrade(); });
    subscriptions += DieManager::DieTierUpgradeEvent.Subscribe([this] { AnimateTierUpgrade(); });
    subscriptions +=
        DieGridSide::SideAnimEvent.Subscribe([this](const DieGridSide& side) { AnimateSideUpgrade(side); });
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { Refresh(); });
    ScrollToTier();
}

void DieInfoUI::OnClosed() {
    // The menu may already be gone when the window closes, for example while the scene is torn
    // down. The bar comes back only if this window hid it.
    if (bottom && MenuController::HasInstance())
        MenuController::Instance()->ShowScreensPanel();
}

void DieInfoUI::Refresh() {
    RefreshDieName();
    ShowLevel(die->Tier());
    overviewPanel->SetDie(*die);
    upgradesPanel->SetDie(die->DieID());
    // Must follow SetDie, which may add rows: the action is given only to cells that exist at the
    // time.
    upgradesPanel->SetShowDetailsAction([this](DieGridSide& side) { detailsPanel->SetDieSide(side); });
    upgradeButton->SetActive(die->CanUnlockNextTier());
    upgradeLabel->SetActive(die->CanUnlockNextTier());
}

void DieInfoUI::RefreshDieName() {
    nameText->SetText(die->NameTranslation());
}

void DieInfoUI::ShowLevel(int level) {
    lvlText->SetText(fmt::format("LVL. {}", level));
}

void DieInfoUI::ScrollToTier(int index) {
    // Ends any scrolling still under way, which would otherwise carry the list off the new
    // position.
    upgradesScrollRect->StopMovement();
    // The position runs from 0 at the bottom to 1 at the top. Tiers 0 and 1 fall below 0 and are
    // clamped to it, tier 2 gives about 0.27, tier 3 gives 0.6, and tier 5 is clamped to 1.
    upgradesScrollRect->SetNormalizedPosition(Clamp01(static_cast<float>(index) / 3.f - 0.4f));
}

void DieInfoUI::ScrollToTier() {
    ScrollToTier(die->Tier());
}

void DieInfoUI::ActionUpgrade() {
    // The redraw and the animation hang on DieTierUpgradeEvent and not on this method, so nothing
    // plays if no tier was forged.
    die->UnlockNextTier();
    SpecialOffersManager::Instance()->TryTrigger(OfferTriggerIds::TierUp, nullptr, die);
    OnActionUpgrade.Raise();
}

void DieInfoUI::ShowTutorialPopup() const {
    WindowController::Instance()->Show_InfoPopup(Translate("tutorial_dice_upgrade"));
}

void DieInfoUI::ShowChameleonInfoPopup() const {
    WindowController::Instance()->Show_InfoPopup(Translate("tutorial_dice_chameleon"));
}

void DieInfoUI::SetBackLocked(bool locked) {
    backBtnLock->SetActive(locked);
    backBtn->SetInteractable(!locked);
}

void DieInfoUI::ShouldLockScroll(bool locked) {
    upgradesScrollRect->SetEnabled(!locked);
}

void DieInfoUI::OnUpgrade() {
    MenuEvents::TriggerOnMenuSetScreenButtonIndicator(MenuScreenType::DICE);
    Refresh();
}

void DieInfoUI::AnimateTierUpgrade() {
    // The refresh comes first: it hides the real locks, whose copies the grid then animates, and
    // it writes the new level, which is set back below.
    OnUpgrade();
    upgradeShine->Restart();
    ScrollToTier();
    upgradesPanel->AnimateTierUpgrade();

    // The old level stays until 0.35 s, so that the number changes while the box is still growing.
    // The swelling peaks at 0.5 s and has settled at 1.5 s.
    ShowLevel(die->Tier() - 1);
    // Two sequences would pull at the same scales if a second upgrade came before the first had
    // settled.
    levelUp.Kill();
    levelUp = Sequence(GetNode())
                  .Insert(0.f, Tween::Scale(lvlText->GetNode(), 1.15f, SwellSeconds))
                  .Insert(0.f, Tween::Scale(lvlBox, 1.5f, SwellSeconds))
                  .InsertCallback(NewLevelAt, [this] { ShowLevel(die->Tier()); })
                  .Insert(SwellSeconds, Tween::Scale(lvlText->GetNode(), 1.f, SettleSeconds))
                  .Insert(SwellSeconds, Tween::Scale(lvlBox, 1.f, SettleSeconds));
}

void DieInfoUI::AnimateSideUpgrade(const DieGridSide& side) {
    for (int count = 0; count < SparkCount; ++count) {
        Image& picture = fxPrefab.Instantiate(*fxParent);
        picture.SetColor(side.lineFill->GetColor());
        Node& spark = picture.GetNode();
        spark.SetPosition(side.dieGroup->Position());
        // The flight ends at 1.5 s, so a spark spends its last half second shrinking where it
        // landed. It is destroyed only when the longest tweens, of 2 s, are done.
        Tween::Scale(spark, 0.f, SparkLifeSeconds).OnComplete([&spark] { spark.Destroy(); });
        Tween::MoveBy(spark, Scatter(SparkReach), SparkFlightSeconds);
        Wobble(spark, SparkWobble, SparkLifeSeconds);
    }
}

} // namespace Kestrun
