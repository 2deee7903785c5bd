/*
 * Runs an httplib server on its own thread and lets a test script its answers and read back what
 * it received. Each request is converted, recorded and looked up by path under one mutex, which
 * also guards the handlers and the release flag. The handler itself runs without the lock, and a
 * stalling reply then waits on a condition variable until the release. For HTTPS, a certificate is
 * made and written out before the server starts.
 */
#include "support/engine/LoopbackServer.h"

#include "engine/app/SteppedApplication.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr long CertificateSeconds = 3600;
constexpr int NotFound = 404;

// Ties an OpenSSL handle to its free function. The deleter is a lambda type without state, so
// early exits release the handle too.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

/// A server with a new self-signed certificate, which is written to the given file.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Valid from an hour before now to an hour after, which leaves room for small clock
    // differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -CertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // Issuer and subject are the same name and the key signs itself, so a client has to be given
    // this file as its authority.
    X509_set_issuer_name(certificate.get(), name);
    // Clients match an IP address against this extension, not against the common name.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", Host).c_str()));
    X509_add_ext(certificate.get(), address.get(), -1);
    // The signature covers the fields above, so it has to come after the last of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The file is flushed and closed when this owner goes at the end of the function, before a
    // client can need it.
    const Owned<BIO, BIO_free> file(BIO_new_file(certificateFile.c_str(), "w"));
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Parameters go into a map, so a repeated name keeps one value. Headers go into a list, where
// repeated names all stay.
LoopbackServer::Request Convert(const httplib::Request& received) {
    LoopbackServer::Request request{
        received.method, received.path, {received.params.begin(), received.params.end()}, {}, received.body};
    for (const auto& [name, value] : received.headers)
        request.headers.push_back({name, value});
    return request;
}

} // namespace

bool RunUntilInRealTime(Engine::SteppedApplication& app, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // The limit is 20 seconds of real time. The condition is tested first, so one that already
    // holds returns true without a frame.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        app.Step(0);
    }
    return true;
}

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable onReleased;
    bool isReleased = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that end in 404 show up in `Requests` too.
        requests.push_back(request);
        if (!handlers.contains(request.path))
            return {.status = NotFound};
        // The copy lets the handler run unlocked. It may then call `Serve` or `Requests` without a
        // deadlock, and a test may replace it meanwhile.
        const Handler handler = handlers.at(request.path);
        lock.unlock();

        Reply reply = handler(request);
        lock.lock();
        // Passes at once unless the reply stalls. The flag is never reset, so a release that came
        // before this wait still counts.
        onReleased.wait(lock, [&] { return isReleased || !reply.stalls; });
        return reply;
    }
};

std::string LoopbackServer::Request::Header(std::string_view name) const {
    return Engine::HttpResponse{.headers = headers}.Header(name).value_or("");
}

LoopbackServer::LoopbackServer(Scheme scheme) : scheme(scheme), state(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this server.
    ::setenv("no_proxy", Host, 1);

    state->server = scheme == Scheme::Https ? MakeSecureServer(CaFile()) : std::make_unique<httplib::Server>();
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = state->Answer(Convert(request));
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name, value);
    };
    // A connection kept alive would hold up the end of the server.
    state->server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);

    port = state->server->bind_to_any_port(Host);
    if (port < 0)
        throw std::runtime_error("No free port for the loopback server");
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    // Once this ends, the server takes requests, and the `stop` of the destructor meets a running
    // loop.
    while (!state->server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled answers must go first. A thread still waiting in `Answer` would keep the server from
    // ending, and the join would hang.
    Release();
    state->server->stop();
    state->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state->mutex);
    state->isReleased = true;
    state->onReleased.notify_all();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://{}:{}{}", scheme == Scheme::Https ? "https" : "http", Host, port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // The copy is made under the lock, as server threads may be appending.
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}
