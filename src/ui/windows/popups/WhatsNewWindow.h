#pragma once

#include "ui/widgets/InteractableList.h"
#include "ui/windows/Window.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The news of this version, a page for each feature. Closing it marks them as seen.
class WhatsNewWindow final : public Window {
public:
    struct Feature {
        Sprite featureSprite;
        std::string titleTranslationID;
        std::string descriptionTranslationID;
    };

    WhatsNewWindow() : Window(WindowPriority::WhatsNew) {}

    void Init();
    /// The index is clamped.
    void ShowFeature(int index);
    int CurrentFeatureIndex() const { return currentFeatureIndex; }
    int FeaturesCount() const { return static_cast<int>(features.size()); }

    Ref<Image> featureImage;
    Ref<Text> title;
    Ref<Text> description;
    std::vector<Feature> features;

private:
    void OnClosed() override;

    int currentFeatureIndex = 0;
};

/// The pages of the what's-new window on its node, for a pager.
class FeaturesInteractableList final : public InteractableList {
public:
    int GetCurrentObjectIndex() const override { return whatsNewWindow->CurrentFeatureIndex(); }
    int GetObjectCount() const override { return whatsNewWindow->FeaturesCount(); }
    void ShowObject(int index) override { whatsNewWindow->ShowFeature(index); }

private:
    void OnCreate() override { whatsNewWindow = GetNode().Get<WhatsNewWindow>(); }

    Ref<WhatsNewWindow> whatsNewWindow;
};

} // namespace Kestrun
