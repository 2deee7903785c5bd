/*
 * Runs the consent flow in two chained callbacks: the consent information is refreshed first, and
 * only if that succeeds is the form loaded and shown.
 */
#include "services/privacy/CMPManager.h"

#include "platform/IConsentService.h"
#include "utility/Prelude.h"

namespace Kestrun::CMPManager {
namespace {

void ReportError(const std::optional<std::string>& error) {
    if (error)
        Log::Warning("Consent: {}", *error);
}

} // namespace

void Init() {
    auto& consent = Service<Platform::IConsentService>();
    consent.UpdateConsentInformation([&consent](const std::optional<std::string>& error) {
        ReportError(error);
        // After a failed update no form is attempted; the error has only been logged.
        if (!error)
            consent.LoadAndShowFormIfRequired(ReportError);
    });
}

} // namespace Kestrun::CMPManager
