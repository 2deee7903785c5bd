#pragma once

#include "engine/net/Http.h"
#include "table_import/base/UniversalCoroutine.h"

#include <functional>
#include <string>

namespace Havlo::TableImport {

/// How a request reports. Each may be none; it calls exactly one of the first two.
struct RequestCallbacks {
    std::function<void(const std::string& body)> onComplete;
    std::function<void(const std::string& reason)> onFailure;
    /// The bytes received so far, and at the end exactly 1.
    std::function<void(float progress)> onProgressChange;
};

/// One HTTP GET. `Requester` makes and destroys them.
class Request : public Component {
public:
    void Get(std::string url, RequestCallbacks callbacks);

    static std::string GetTag() { return "[Request] "; }

protected:
    virtual HttpRequest GetWebRequest(std::string url) const;
    virtual Routine GetCoro(std::string url, RequestCallbacks callbacks);
    virtual void Finish() { std::exchange(getCoro, {}).Finish(); }
    virtual void Stop() { std::exchange(getCoro, {}).Stop(); }

    UniversalCoroutine getCoro;
};

} // namespace Havlo::TableImport
