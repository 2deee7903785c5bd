#include "table_import/requests/Request.h"

#include "table_import/base/Environment.h"

namespace Havlo::TableImport {
namespace {

template <class Callback, class Value>
void Report(const Callback& callback, const Value& value) {
    if (callback)
        callback(value);
}

} // namespace

void Request::Get(std::string url, RequestCallbacks callbacks) {
    getCoro = UniversalCoroutine::Start(*this, GetCoro(std::move(url), std::move(callbacks)));
}

HttpRequest Request::GetWebRequest(std::string url) const {
    return Environment::MakeWebRequest(std::move(url));
}

Routine Request::GetCoro(std::string url, RequestCallbacks callbacks) {
    const auto transfer = Service<IHttpClient>().Send(GetWebRequest(std::move(url)));
    while (!transfer->isDone) {
        Report(callbacks.onProgressChange, static_cast<float>(transfer->bytesReceived));
        co_await NextFrame();
    }

    Report(callbacks.onProgressChange, 1.f);
    if (transfer->response.error.empty())
        Report(callbacks.onComplete, transfer->response.body);
    else
        Report(callbacks.onFailure, transfer->response.error);
    Finish();
}

} // namespace Havlo::TableImport
