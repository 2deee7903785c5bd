#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// The time that an offer has left. It is also what notices that the offer is over.
struct OfferCountdown {
    /// Hides it for an offer without a time limit.
    void ShowFor(const SpecialOffer& offer) const;
    bool IsShown() const { return timerGroup->IsActiveSelf(); }
    /// Does nothing while it is hidden.
    void Refresh(const SpecialOffer& offer) const;

    Ref<Node> timerGroup;
    Ref<Text> timerLabel;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
