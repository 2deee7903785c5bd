#pragma once

#include "table_import/requests/Request.h"

namespace Havlo::TableImport {

/// A GET that first waits for a valid token, asking for a sign-in as often as needed, and sends it as its bearer.
class AuthorizedRequest final : public Request {
public:
    /// Only more than this is a time-out, so it comes one interval later.
    static constexpr float AuthTimeout = 10.f;
    static constexpr float AuthCheckInterval = 2.f;

private:
    HttpRequest GetWebRequest(std::string url) const override;
    Routine GetCoro(std::string url, RequestCallbacks callbacks) override;
    Routine WaitForAuth(std::function<void(const std::string&)> onFailure);
    void ContinueRequesting(std::string url, RequestCallbacks callbacks);
};

} // namespace Havlo::TableImport
