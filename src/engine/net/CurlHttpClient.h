#pragma once

#include "engine/events/Event.h"
#include "engine/net/Http.h"

#include <memory>

namespace Engine {

class Application;

/// The real HTTP client. It works in the application's `Services` phase, and sets up nothing until the first request.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(Application& app);
    ~CurlHttpClient() override;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;

private:
    class Pool;
    std::unique_ptr<Pool> pool;
    Subscription polling;
};

} // namespace Engine
