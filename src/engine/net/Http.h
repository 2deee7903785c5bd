#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Head, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

/// What to ask of a server. Only http and https addresses are fetched, and only redirects to https are followed.
struct HttpRequest {
    std::string url{};
    HttpMethod method = HttpMethod::Get;
    std::vector<HttpHeader> headers{};
    /// Sent with `Post`, as a form unless a "Content-Type" header says otherwise.
    std::string body{};
    /// For the whole exchange, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer answer fails the request.
    std::size_t maxResponseBytes = std::size_t{16} * 1024 * 1024;
    /// The certificates to trust in place of the system's.
    std::filesystem::path caFile{};
};

/// How a request ended.
struct HttpResponse {
    /// 0 when no complete answer arrived.
    int status = 0;
    std::vector<HttpHeader> headers{};
    std::string body{};
    /// Empty unless the request failed. It holds a number only for a status of 400 and above, and then that status.
    std::string error{};

    /// The whole answer arrived, with a 2xx status.
    bool IsSuccess() const;
    /// The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way, filled in by the client from frame to frame.
struct HttpTransfer {
    bool isDone = false;
    std::size_t bytesReceived = 0;
    /// Valid once `isDone`.
    HttpResponse response{};
};

/// Sends HTTP requests without ever blocking the frame. Reached with `Service<IHttpClient>()`:
///
///     const auto transfer = Service<IHttpClient>().Send({.url = url, .timeout = 5s});
///     co_await WaitUntil([&transfer] { return transfer->isDone; });
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The transfer is done in a later frame, even if the request is refused outright. It goes on for as long as
    /// anyone holds it, and is abandoned when nobody does, as when the routine that waited for it is stopped.
    [[nodiscard]] virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;
};

} // namespace Engine
