#include "table_import/requests/Requester.h"

#include "table_import/base/Environment.h"

namespace Havlo::TableImport {

bool Requester::CheckNetwork(const RequestCallbacks& callbacks) {
    if (Environment::IsNetworkReachable())
        return true;
    if (callbacks.onFailure)
        callbacks.onFailure("No net");
    return false;
}

void Requester::Run(Request& request, std::string url, RequestCallbacks callbacks) {
    const auto removeFirst = [this, &request](std::function<void(const std::string&)> callback) {
        return [this, &request, callback = std::move(callback)](const std::string& text) {
            RemoveRequest(request);
            if (callback)
                callback(text);
        };
    };
    activeRequests.emplace_back(request);
    request.Get(std::move(url),
                {removeFirst(callbacks.onComplete), removeFirst(callbacks.onFailure), callbacks.onProgressChange});
}

void Requester::RemoveRequest(Request& request) {
    std::erase(activeRequests, &request);
    request.GetNode().Destroy();
}

} // namespace Havlo::TableImport
