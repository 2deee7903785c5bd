#pragma once

#include "engine/net/Http.h"
#include "support/engine/TempFolder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SteppedApplication;
}

/// Runs frames in which no game time passes until the condition holds, since a network takes real time. False when
/// it still does not after several seconds.
[[nodiscard]] bool RunUntilInRealTime(Engine::SteppedApplication& app, const std::function<bool()>& condition);

/// A real HTTP or HTTPS server on a free port of this machine, for as long as it lives.
///
///     LoopbackServer server;
///     server.Serve("/system/time", {.body = "1734500000000"});
///     client.Send({.url = server.Url("/system/time")});
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        std::string path;
        /// Those of the query and of a posted form.
        std::map<std::string, std::string> parameters;
        std::vector<Engine::HttpHeader> headers;
        std::string body;

        /// Empty when the request has none of that name.
        std::string Header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body{};
        std::vector<Engine::HttpHeader> headers{};
        /// Holds the answer back until `Release` or the end of the server.
        bool stalls = false;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Answers GET, HEAD and POST on a path, in place of any earlier answer. Other paths give 404.
    void Serve(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);
    /// Lets stalled answers go, now and from now on.
    void Release();

    int Port() const { return port; }
    std::string Url(std::string_view path = {}) const;
    /// The throwaway certificate of an HTTPS server, for `HttpRequest::caFile`.
    std::filesystem::path CaFile() const { return folder / "certificate.pem"; }
    /// Everything received so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;

    TempFolder folder;
    Scheme scheme;
    std::unique_ptr<State> state;
    int port = 0;
};
