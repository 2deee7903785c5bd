/*
 * Moves the save document to and from a single platform slot. Upload, download and the metadata
 * query each open the slot first and do the rest in the callback, so the return of a call says
 * nothing about its outcome. Uploads and downloads report through the two app events, the metadata
 * query through the caller's own callback.
 */
#include "services/account/CloudSaves.h"

#include "data/clock/ServerTime.h"
#include "data/save/GameData.h"
#include "engine/app/Application.h"
#include "services/account/GameServices.h"

namespace Kestrun {
namespace {

using Status = CloudSaves::Status;
using Metadata = CloudSaves::Metadata;

Platform::ISavedGames& Client() {
    return Service<Platform::ISavedGames>();
}

void OpenSlot(Platform::ISavedGames::MetadataDone done) {
    if (CloudSaves::IsCloudSavingAvailable())
        Client().Open(GameData::GetDataNameForCloud(), std::move(done));
}

// Serves both as Commit's callback and for a slot that would not open, so listeners hear of either
// failure through the same event.
void FinishUpload(Status status, const Metadata& slot) {
    CloudSaves::OnSaveToCloudCompleted.Raise(status, status == Status::Success ? &slot : nullptr);
}

void FinishDownload(Status status, std::string bytes) {
    if (status != Status::Success)
        CloudSaves::OnLoadFromCloudCompleted.Raise(status);
    else if (GameData::SetDataFromCloud(std::move(bytes)))
        Application::Current().Quit();
    else
        CloudSaves::OnLoadFromCloudCompleted.Raise(Status::InternalError);
}

} // namespace

bool CloudSaves::IsCloudSavingSupported() {
    return Application::Current().FindService<Platform::ISavedGames>() != nullptr;
}

bool CloudSaves::IsCloudSavingAvailable() {
    return IsCloudSavingSupported() && GameServices::IsPlayerAuthenticated();
}

void CloudSaves::GetCloudSaveMetadata(std::function<void(const Metadata*)> callback) {
    OpenSlot([callback = std::move(callback)](Status status, const Metadata& slot) {
        // The pointer refers to this callback's own argument, so a receiver should copy what it
        // needs later.
        callback(status == Status::Success ? &slot : nullptr);
    });
}

void CloudSaves::SaveGameDataToCloud() {
    OpenSlot([](Status status, const Metadata& slot) {
        if (status != Status::Success) {
            FinishUpload(status, slot);
            return;
        }
        const std::string description = "Saved game at " + ServerTime::UtcNow().ToString("MM.dd.yyyy HH:mm:ss");
        // The document is gathered here, once the slot is open, so progress made since the request
        // is uploaded as well.
        Client().Commit(slot, description, GameData::GetDataForCloud(), FinishUpload);
    });
}

void CloudSaves::LoadGameDataFromCloud() {
    OpenSlot([](Status status, const Metadata& slot) {
        if (status == Status::Success)
            Client().Read(slot, FinishDownload);
        else
            OnLoadFromCloudCompleted.Raise(status);
    });
}

} // namespace Kestrun
