/*
 * Shows one page of news at a time and, when closed, may lead on to the promo chest.
 */
#include "ui/windows/popups/WhatsNewWindow.h"

#include "content/remote/RemoteConfig.h"
#include "data/save/PlayerSettings.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void WhatsNewWindow::Init() {
    ShowFeature(0);
    TryToOpenWindow();
}

void WhatsNewWindow::ShowFeature(int index) {
    if (features.empty()) {
        Log::Error("The what's-new window has no pages");
        return;
    }
    // An index past the end shows the last page: with three pages, 5 becomes 2. The check for no
    // pages comes first, as the upper bound would then be -1.
    currentFeatureIndex = Clamp(index, 0, FeaturesCount() - 1);
    const Feature& feature = features[static_cast<std::size_t>(currentFeatureIndex)];
    featureImage->SetSprite(feature.featureSprite);
    title->SetText(Translate(feature.titleTranslationID));
    description->SetText(Translate(feature.descriptionTranslationID));
}

void WhatsNewWindow::OnClosed() {
    // The flag is read before it is cleared below, so the chest window follows only a scheduled
    // showing.
    if (PlayerSettings::ShowWhatsNewPopupScheduled() && RemoteConfig::NewDiceShopBanner() != RemoteConfig::BannerOff)
        WindowController::Instance()->Show_PromoChestWindow();
    PlayerSettings::SetShowWhatsNewPopupScheduled(false);
}

} // namespace Kestrun
