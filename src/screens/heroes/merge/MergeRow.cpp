/*
 * Trades copies of one tier for copies of the next at a fixed ratio. The slider holds the number
 * of copies to make, and each move of it rewrites both piles and the button. A merge changes the
 * hero's record, then reads everything back from it, so the cached counts follow the record.
 */
#include "screens/heroes/merge/MergeRow.h"

#include "core/audio/AudioManager.h"
#include "data/records/HeroData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/widgets/GrayableGraphic.h"

#include <string>

namespace Kestrun {

void MergeRow::OnCreate() {
    lifetimeSubscriptions += slider->OnValueChanged.Subscribe([this](float) { UpdateExchangeCardCount(); });
    lifetimeSubscriptions += mergeBtn->OnClick().Subscribe([this] { Merge(); });
}

void MergeRow::Set(HeroData& data, int tier) {
    heroData = &data;
    inputTier = tier;
    Refresh();
}

void MergeRow::Refresh() {
    Recalculate();
    ratioText->SetText(fmt::format("{} : 1", duplicateCostRatio));
    // Put back without notifying, as the piles are redrawn below, once the new maximum is set.
    slider->SetValue(0.f, Notify::No);
    // With 17 copies at 5 to 1 the slider ends at 3, which uses 15 and leaves 2.
    slider->SetMaxValue(static_cast<float>(MaxCardCountToGet()));
    UpdateExchangeCardCount();
    canvasGroup->SetAlpha(1.f);
    canvasGroup->SetInteractable(true);
}

void MergeRow::Recalculate() {
    // The ratio is looked up by the tier being made, not by the one being spent.
    duplicateCostRatio = ContentHeroes::Instance().GetHeroCardMultipier(OutputTier());
    ownedCopies = heroData->GetOwnedCopies(inputTier);
    ownedOutputCopies = heroData->GetOwnedCopies(OutputTier());
}

void MergeRow::UpdateExchangeCardCount() {
    outputCopies = static_cast<int>(slider->Value());
    SetButtonInteractable(*mergeBtn, outputCopies > 0);
    if (outputCopies > 0) {
        ownedCardsAmount->SetText(fmt::format("{} - <color=red>{}</color>", ownedCopies, InputCopies()));
        outputCardsAmount->SetText(fmt::format("{} + <color=#1D5C3Aff>{}</color>", ownedOutputCopies, outputCopies));
    } else {
        ownedCardsAmount->SetText(std::to_string(ownedCopies));
        outputCardsAmount->SetText(std::to_string(ownedOutputCopies));
    }
}

// Meant to be allowed while a hero tier still needs these copies, and to leave the saving to the next action.
void MergeRow::Merge() {
    // Both changes must come before `Refresh`, which sets the slider and with it `outputCopies` to
    // 0.
    heroData->RemoveHero(inputTier, InputCopies());
    heroData->AddHero(OutputTier(), outputCopies);
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::TransformHeroCards);
    Refresh();
    AudioManager::PlaySound(&GameSoundsSO::mergeHero);
    OnMerge.Raise();
}

} // namespace Kestrun
