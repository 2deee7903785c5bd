/*
 * Runs the cloud save window, where the metadata fetched on opening decides which buttons appear.
 * Saving and loading both pass through `BeginTransfer`, which locks the three buttons and holds
 * the subscription to the answer, and `EndTransfer`, which drops it and unlocks them. Both
 * directions share one subscription, and the locked buttons keep a second transfer from being
 * started meanwhile.
 */
#include "ui/settings/CloudSavesPopup.h"

#include "engine/time/LocalTime.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

// A date before 2000 stands for a save that does not exist: a timestamp in 1970 gives false.
bool WasEverWritten(const CloudSaves::Metadata& metadata) {
    return metadata.lastModified >= DateTime(2000, 1, 1);
}

std::string TimeOf(const CloudSaves::Metadata& metadata) {
    return ToLocalTime(metadata.lastModified).ToString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

void WindowController::ShowCloudSavesPopup(Action onClosed) {
    Make(cloudSavesPopup).Init(std::move(onClosed));
}

void CloudSavesPopup::Init(std::function<void()> onClosed) {
    closedAction = std::move(onClosed);
    // Buttons and text are reset before the request, so even an immediate answer is not
    // overwritten by the waiting state.
    bttnLoad->SetActive(false);
    bttnSave->SetActive(false);
    infoLabel->SetText("Fetching info...");
    // The answer may come after the popup is gone, hence the checked `Ref` instead of a plain
    // `this`.
    CloudSaves::GetCloudSaveMetadata([self = Ref<CloudSavesPopup>(*this)](const CloudSaves::Metadata* metadata) {
        if (self)
            self->MetadataCallback(metadata);
    });
    TryToOpenWindow();
}

void CloudSavesPopup::OnClosed() {
    if (closedAction)
        closedAction();
}

// Null means that the request failed; both transfer buttons then stay hidden and only closing is
// left.
void CloudSavesPopup::MetadataCallback(const CloudSaves::Metadata* metadata) {
    if (!metadata) {
        infoLabel->SetText("Could not reach the cloud!");
        return;
    }
    const bool exists = WasEverWritten(*metadata);
    infoLabel->SetText(exists ? "Cloud Save: " + TimeOf(*metadata) : "Cloud Save not found");
    // Loading needs an existing save, while saving is also offered when there is none yet.
    bttnLoad->SetActive(exists);
    bttnSave->SetActive(true);
}

void CloudSavesPopup::BttnSaveClick() {
    // Subscribing comes before the upload starts, so that an answer given during the call is not
    // missed.
    BeginTransfer("Saving...", CloudSaves::OnSaveToCloudCompleted.Subscribe(
                                   std::bind_front(&CloudSavesPopup::SaveToCloud_Callback, this)));
    CloudSaves::SaveGameDataToCloud();
}

// `metadata` is dereferenced only on success, so it may be null after a failure.
void CloudSavesPopup::SaveToCloud_Callback(CloudSaves::Status status, const CloudSaves::Metadata* metadata) {
    // After a failed upload only closing works; a failed download may be tried again.
    const bool saved = status == CloudSaves::Status::Success;
    EndTransfer(saved ? "Cloud Save:\n" + TimeOf(*metadata) : "Cloud Save failed!", saved);
}

void CloudSavesPopup::BttnLoadClick() {
    WindowController::Instance()->Show_ConfirmationWindow("Do you want to load cloud save?",
                                                          [self = Ref<CloudSavesPopup>(*this)] {
                                                              if (self)
                                                                  self->LoadContinueClick();
                                                          });
}

void CloudSavesPopup::LoadContinueClick() {
    BeginTransfer("Loading...", CloudSaves::OnLoadFromCloudCompleted.Subscribe(
                                    [this](CloudSaves::Status) { LoadFromCloud_Callback(); }));
    CloudSaves::LoadGameDataFromCloud();
}

void CloudSavesPopup::LoadFromCloud_Callback() {
    EndTransfer("Cloud Load failed!", true);
}

void CloudSavesPopup::BeginTransfer(std::string info, Subscription answer) {
    transfer = std::move(answer);
    infoLabel->SetText(std::move(info));
    for (const auto& button : {bttnClose, bttnLoad, bttnSave})
        button->SetInteractable(false);
}

// Closing is possible again in either case; `allowAnother` decides only about the load and save
// buttons.
void CloudSavesPopup::EndTransfer(std::string info, bool allowAnother) {
    transfer.Reset();
    infoLabel->SetText(std::move(info));
    bttnClose->SetInteractable(true);
    bttnLoad->SetInteractable(allowAnother);
    bttnSave->SetInteractable(allowAnother);
}

} // namespace Kestrun
