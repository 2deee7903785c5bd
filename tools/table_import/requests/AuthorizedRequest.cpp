#include "table_import/requests/AuthorizedRequest.h"

#include "table_import/auth/AuthManager.h"

namespace Havlo::TableImport {

HttpRequest AuthorizedRequest::GetWebRequest(std::string url) const {
    HttpRequest request = Request::GetWebRequest(std::move(url));
    // A token can expire in the frame after the wait; the server's refusal then fails the request.
    const auto& accessToken = AuthManager::Instance()->AccessToken();
    request.headers.push_back({"Authorization", "Bearer " + (accessToken ? accessToken->token : "")});
    return request;
}

Routine AuthorizedRequest::GetCoro(std::string url, RequestCallbacks callbacks) {
    co_await NextFrame();
    // Were the wait to end inside `Start`, its handle would replace that of the transfer.
    if (AuthManager::Instance()->IsTokenValid()) {
        ContinueRequesting(std::move(url), std::move(callbacks));
        co_return;
    }
    getCoro = UniversalCoroutine::Start(*this, WaitForAuth(callbacks.onFailure),
                                        [this, url, callbacks] { ContinueRequesting(url, callbacks); });
}

Routine AuthorizedRequest::WaitForAuth(std::function<void(const std::string&)> onFailure) {
    const Ref<AuthManager> auth = AuthManager::Instance();
    for (float timeSpent = 0.f; !auth->IsTokenValid();) {
        if (auth->IsReadyToRequest())
            auth->RequestAuth();
        co_await UniversalCoroutine::WaitForRealSeconds(AuthCheckInterval);

        timeSpent += AuthCheckInterval;
        if (timeSpent > AuthTimeout) {
            if (onFailure)
                onFailure("Timed out authing");
            // The wait itself ends with the request's node, so it may still start a sign-in for later requests.
            Stop();
        }
    }
}

void AuthorizedRequest::ContinueRequesting(std::string url, RequestCallbacks callbacks) {
    getCoro = UniversalCoroutine::Start(*this, Request::GetCoro(std::move(url), std::move(callbacks)));
}

} // namespace Havlo::TableImport
