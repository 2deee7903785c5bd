#pragma once

#include "core/Manager.h"

namespace Kestrun {

enum class RemoteServicesStatus { Ready, Failed, Waiting };

/// Starts remote configuration and crash reporting, and tells how that went. The start-up loader, the analytics queue
/// and energy production all wait on its status.
class RemoteServicesManager final : public Core::Manager<RemoteServicesManager> {
public:
    static constexpr float StepTimeoutSeconds = 5.f;

    /// Begins the start-up and returns at once.
    void Init() override;

    /// `Waiting` until the start-up has ended, also while there is no manager; then `Ready` or `Failed` for good.
    static RemoteServicesStatus Status();

private:
    Routine StartUpRoutine();
    Routine ConfigureRoutine();
    void LogFetch(bool succeeded) const;

    RemoteServicesStatus status = RemoteServicesStatus::Waiting;
};

} // namespace Kestrun
