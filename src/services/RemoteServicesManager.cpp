#include "services/RemoteServicesManager.h"

#include "content/remote/RemoteConfig.h"
#include "platform/ICrashReporter.h"
#include "platform/IRemoteConfigService.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace Kestrun {
namespace {

using Platform::IRemoteConfigService;

/// One request to the service. An answer that comes after its time is up goes nowhere.
class Step {
public:
    explicit Step(const char* name) : name(name) {}

    IRemoteConfigService::Done Callback() const {
        return [answer = answer](bool succeeded) { *answer = succeeded; };
    }
    bool Succeeded() const { return answer->value_or(false); }

    /// Throws when the time is up.
    Routine AnswerRoutine() const {
        const double deadline = Time::UnscaledNow() + RemoteServicesManager::StepTimeoutSeconds;
        while (!answer->has_value()) {
            if (Time::UnscaledNow() >= deadline)
                throw std::runtime_error(fmt::format("{} timed out", name));
            co_await NextFrame();
        }
    }

    /// Also throws when the answer is no.
    Routine SuccessRoutine() const {
        co_await AnswerRoutine();
        if (!Succeeded())
            throw std::runtime_error(fmt::format("{} failed", name));
    }

private:
    const char* name;
    std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
};

} // namespace

// Meant: it never counts as initialised. `Status` tells how far it is.
void RemoteServicesManager::Init() {
    StartRoutine(StartUpRoutine());
}

RemoteServicesStatus RemoteServicesManager::Status() {
    return HasInstance() ? Instance()->status : RemoteServicesStatus::Waiting;
}

Routine RemoteServicesManager::StartUpRoutine() {
    try {
        co_await ConfigureRoutine();
        status = RemoteServicesStatus::Ready;
        Log("Remote services configured and ready!");
    } catch (const std::exception& error) {
        status = RemoteServicesStatus::Failed;
        Engine::Log::Warning("Going on without the remote services: {}.", error.what());
    }
}

Routine RemoteServicesManager::ConfigureRoutine() {
    auto& service = Service<IRemoteConfigService>();

    const Step dependencies("the dependency check");
    service.CheckDependencies(dependencies.Callback());
    co_await dependencies.SuccessRoutine();

    const Step defaults("registering the defaults");
    service.SetDefaults(RemoteConfig::DefaultValues(), defaults.Callback());
    co_await defaults.SuccessRoutine();

    // A fetch may fail, for the defaults will do; it may not keep the player waiting.
    const Step fetch("the fetch");
    service.Fetch(fetch.Callback());
    co_await fetch.AnswerRoutine();
    LogFetch(fetch.Succeeded());

    const Step activation("the activation");
    service.Activate(activation.Callback());
    co_await activation.SuccessRoutine();

    Service<Platform::ICrashReporter>().SetReportUncaughtExceptionsAsFatal(true);
}

void RemoteServicesManager::LogFetch(bool succeeded) const {
    const auto& service = Service<IRemoteConfigService>();
    if (succeeded)
        Log("Fetch success.");
    else
        LogWarning("Fetch faulted. {}", service.LastFetchFailure());

    // The values include the promo codes, so they go to the silent log only.
    std::string values;
    for (const auto& [key, value] : service.AllValues())
        values += fmt::format("{} : {:.16}\n", key, value);
    Log("Remote Config:\n{}", values);
}

} // namespace Kestrun
