#pragma once

#include "table_import/base/TableToolSingleton.h"
#include "table_import/requests/Request.h"

#include <cstdint>
#include <vector>

namespace Havlo::TableImport {

/// Starts requests, each on a child node of its own, and destroys them when they have reported.
class Requester final : public TableToolSingleton<Requester> {
public:
    /// Without a network it fails inside the call.
    template <class T = Request>
    void StartRequest(std::string url, RequestCallbacks callbacks) {
        if (CheckNetwork(callbacks))
            Run(GetNode().AddChild(fmt::format("{}{}", TypeName<T>(), lastId++)).template Add<T>(), std::move(url),
                std::move(callbacks));
    }

    int ActiveRequestCount() const { return static_cast<int>(activeRequests.size()); }

private:
    static bool CheckNetwork(const RequestCallbacks& callbacks);
    void Run(Request& request, std::string url, RequestCallbacks callbacks);
    void RemoveRequest(Request& request);

    std::vector<Ref<Request>> activeRequests;
    std::uint32_t lastId = 0;
};

} // namespace Havlo::TableImport
