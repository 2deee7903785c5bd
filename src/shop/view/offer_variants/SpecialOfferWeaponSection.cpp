/*
 * Shows one die of an offer and words what that die gets, for the layouts that sell dice. ShowDie
 * puts the die into the section's view and CheckDetails reads it back from there, so the section
 * keeps no die of its own. The free functions also serve layouts that have no section.
 */
#include "shop/view/offer_variants/SpecialOfferWeaponSection.h"

#include "content/assets/AssetsDice.h"
#include "data/dice/DieManager.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/rewards/ItemView.h"
#include "ui/windows/WindowController.h"

#include <fmt/compile.h>

namespace Kestrun::UI::MainMenu::SpecialOffers {

Ref<Die> SpecialOfferWeaponSection::ShowDie(const SpecialOffer& offer, std::size_t index) const {
    // Any index but 0 means the second die.
    const int dieID = index == 0 ? offer.State().dieA : offer.State().dieB;
    const Ref<Die> die = DieManager::Instance()->GetDie(dieID);
    group->SetActive(die != nullptr);
    if (die)
        view->SetDie(*die);
    else
        Log::Warning("Offer {} shows die {}, which does not exist.", offer.Id(), dieID);
    return die;
}

void SpecialOfferWeaponSection::CheckDetails() const {
    ShowDieDetails(*view);
}

std::string DieRewardText(const SpecialOffer& offer, std::size_t index, IconSide icons) {
    const auto& row = offer.Content();
    // Both lists must reach this index, because the experience line is written even for an amount
    // of 0.
    if (index >= row.dieShards.size() || index >= row.dieExps.size()) {
        Log::Warning("Offer {} lacks the amounts for one of its dice.", row.id);
        return {};
    }
    const auto line = [icons](std::string_view sprite, int amount) {
        return icons == IconSide::Before ? fmt::format(FMT_COMPILE("<sprite name={}> +{}"), sprite, amount)
                                         : fmt::format(FMT_COMPILE("+{} <sprite name={}>"), amount, sprite);
    };
    // With 10 shards and 200 experience, IconSide::Before gives the shards icon and "+10", then on
    // a second line the experience icon and "+200". With 0 shards only the experience line is
    // left, without a line break.
    const std::string experience = line("xp_icon", row.dieExps[index]);
    return row.dieShards[index] > 0 ? line("shards", row.dieShards[index]) + "\n" + experience : experience;
}

void TintForDieType(Image& background, DieType type) {
    constexpr float Brightness = 0.8f;
    // Without art for the type, the background keeps the colour it had. Otherwise each colour
    // channel drops to 80%, so 0.5 becomes 0.4, and alpha stays as it is.
    if (const auto* art = AssetsDice::Instance().GetDieAsset(type)) {
        const Color& colour = art->dieColor;
        background.SetColor({colour.r * Brightness, colour.g * Brightness, colour.b * Brightness, colour.a});
    }
}

void ShowDieDetails(const ItemView& view) {
    if (const Ref<Die>& die = view.ShownDie())
        WindowController::Instance()->ShowDieInfoUi(*die, false);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
