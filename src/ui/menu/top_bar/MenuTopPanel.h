#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// The menu's top bar: the balances, and the buttons for the spellbook, no-ads, the shop and the settings.
class MenuTopPanel final : public Component {
public:
    void Lock() { lockImage->SetActive(true); }
    void Unlock() { lockImage->SetActive(false); }

    void BttnShopClick();
    void BttnSettingsClick();
    void BttnNoAdsClick();

    /// Chooses between the keys and the global shards, which share a place.
    void ShowAdequateViews();
    void RefreshNoAds();

    /// Covers the buttons while the bar is locked.
    Ref<Node> lockImage;
    Ref<Node> noAdsIndicator;
    Ref<Node> globalShardsView;
    Ref<Node> keysView;

private:
    void OnStart() override;
};

} // namespace Kestrun
