#pragma once

#include "services/account/CloudSaves.h"
#include "ui/windows/Window.h"

#include <functional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// Tells when the cloud's copy of the save was written, and uploads or downloads it. It cannot be closed meanwhile.
class CloudSavesPopup final : public Window {
public:
    CloudSavesPopup() : Window(WindowPriority::CloudSaves) {}

    void Init(std::function<void()> onClosed);

    void BttnSaveClick();
    /// Asks first.
    void BttnLoadClick();

    Ref<Text> infoLabel;
    Ref<Button> bttnLoad;
    Ref<Button> bttnSave;
    Ref<Button> bttnClose;

private:
    void OnClosed() override;
    void MetadataCallback(const CloudSaves::Metadata* metadata);
    void SaveToCloud_Callback(CloudSaves::Status status, const CloudSaves::Metadata* metadata);
    void LoadContinueClick();
    void LoadFromCloud_Callback();
    void BeginTransfer(std::string info, Subscription answer);
    void EndTransfer(std::string info, bool allowAnother);

    std::function<void()> closedAction;
    Subscription transfer;
};

} // namespace Kestrun
