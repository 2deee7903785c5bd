#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class EnergyItemView;

/// Refills energy for free, for an ad or for hard currency, and sells unlimited energy. Its buttons are what enforces
/// the refills' cooldowns and daily limits. It hides itself when energy is switched off or unlimited.
class EnergyPanel final : public Component {
public:
    static constexpr const char* NoEnergyOfferId = "unlimited_energy";

    /// Leaves a panel that is waking with its page, which refreshes as it wakes.
    void Refresh();

    static void ActionBuyFree();
    static void ActionBuyAd();
    static void ActionBuyHard();
    void ActionBuyNoEnergy();

    Ref<EnergyItemView> freeItem;
    Ref<EnergyItemView> adItem;
    Ref<EnergyItemView> hardItem;
    Ref<Text> labelReset;

    /// The offer of unlimited energy. It lies outside the panel's node, and so stays when the refills are hidden.
    Ref<Node> noEnergyGroup;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Sprite activatedSprite;
    Ref<Text> priceLabel;

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }

    void RefreshFreeItem() const;
    void RefreshAdItem() const;
    void RefreshHardItem() const;
    void RefreshUnlimited(bool owned) const;
};

} // namespace Kestrun
