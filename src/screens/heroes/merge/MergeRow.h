#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
} // namespace Engine

namespace Kestrun {

class HeroData;

/// Merges copies of one duplicate tier into the next. Its slider chooses how many to make.
class MergeRow final : public Component {
public:
    void Set(HeroData& data, int tier);
    /// Reads the copies anew, and puts the slider back to 0.
    void Refresh();

    int OutputTier() const { return inputTier + 1; }

    Event<> OnMerge;

    Ref<Text> ownedCardsAmount;
    Ref<Text> outputCardsAmount;
    Ref<Text> ratioText;
    Ref<Button> mergeBtn;
    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> slider;

private:
    void OnCreate() override;

    void Recalculate();
    void UpdateExchangeCardCount();
    void Merge();

    int InputCopies() const { return duplicateCostRatio * outputCopies; }
    int MaxCardCountToGet() const { return duplicateCostRatio > 0 ? ownedCopies / duplicateCostRatio : 0; }

    int inputTier = 0;
    HeroData* heroData = nullptr;
    int ownedCopies = 0;
    int ownedOutputCopies = 0;
    int duplicateCostRatio = 0;
    int outputCopies = 0;
};

} // namespace Kestrun
