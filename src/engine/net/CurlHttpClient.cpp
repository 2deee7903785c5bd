/*
 * Runs HTTP requests on curl's multi interface, a little in each `Services` phase. `Send` creates
 * the pool on first use and adds an `Exchange`, which owns the request and its curl handle but
 * holds the caller's transfer only weakly. Each poll drops abandoned exchanges, lets curl work,
 * finishes those that curl reports as ended, publishes progress, and removes the finished ones. A
 * refused request goes through the same publishing step, so callers learn of every ending in one
 * way.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/app/Application.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <utility>

namespace Engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;

// The release function is part of the type, so the pointer stores no deleter.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

/// The library's process-wide state, which it counts the users of.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

bool BreaksLine(std::string_view text) {
    // The length is given because the set itself holds a zero character, at which a plain literal
    // would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why a request may not be sent; empty when it may.
std::string_view RefusalOf(const HttpRequest& request) {
    const auto hasScheme = [&request](std::string_view scheme) {
        return curl_strnequal(request.url.c_str(), scheme.data(), scheme.size()) != 0;
    };
    if (!hasScheme("http://") && !hasScheme("https://"))
        return "Only http and https addresses can be fetched";
    if (std::ranges::any_of(request.headers, [](const HttpHeader& header) {
            return BreaksLine(header.name) || BreaksLine(header.value);
        }))
        return "A request header holds a line break";
    return {};
}

/// Callers look for status numbers in error texts, so no other text may hold a digit.
std::string Describe(CURLcode result) {
    std::string text = curl_easy_strerror(result);
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

/// One request, from being sent until it is answered or abandoned.
class Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer)
        : multi(multi), request(std::move(request)), transfer(std::move(transfer)) {
        // The parameter has been moved from by now, so the member is the one to check.
        if (const auto refusal = RefusalOf(this->request); !refusal.empty()) {
            response = {.error = std::string(refusal)};
            // The exchange never reaches curl, but stays in the pool as finished, and the next
            // poll publishes its error.
            isFinished = true;
            return;
        }
        SetLimits();
        SetMessage();
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK)
            Finish(CURLE_FAILED_INIT);
    }
    ~Exchange() { curl_multi_remove_handle(multi, easy.get()); }
    // Curl keeps pointers to this object and to its request body, so it must stay at one address.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* Handle() const { return easy.get(); }
    bool IsAbandoned() const { return transfer.expired(); }
    bool IsFinished() const { return isFinished; }

    void Finish(CURLcode result) {
        isFinished = true;
        if (result != CURLE_OK) {
            // Replacing the whole response also drops the part of the body that had arrived. The
            // write error comes from `Receive` refusing a chunk.
            response = {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : Describe(result)};
            return;
        }
        // Curl writes a `long` through this pointer, so an `int` would not do.
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // To curl, a 404 is a completed transfer. It gets the error "HTTP status 404" here, and
        // keeps its body and headers.
        if (response.status >= FirstErrorStatus)
            response.error = fmt::format("HTTP status {}", status);
        CollectHeaders();
    }

    /// Shows the caller how far the request has come.
    void Publish() {
        // `Poll` removes the abandoned exchanges before it publishes, so the transfer still exists
        // here.
        const auto shown = transfer.lock();
        // A failure empties the body, and the maximum keeps the count from falling back to 0. It
        // must be read before the response is moved out below.
        shown->bytesReceived = std::max(shown->bytesReceived, response.body.size());
        shown->isDone = isFinished;
        if (isFinished)
            shown->response = std::move(response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // To the library, 0 would mean no time-out at all.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout.count(), 1));
        // Keeps curl from using signals for its time-outs, which is unsuitable in a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name lookup, in the middle of a frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (!request.caFile.empty()) {
            Set(CURLOPT_CAINFO, request.caFile.c_str());
            // Clears the default certificate folder, so that only the given file counts.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void SetMessage() {
        Set(CURLOPT_URL, request.url.c_str());
        if (request.method == HttpMethod::Head)
            Set(CURLOPT_NOBODY, 1L);
        if (request.method == HttpMethod::Post) {
            // An explicit size lets the body hold zero bytes. Curl does not copy the body, so
            // `request` has to keep it unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        // Appending returns the head of the list, so ownership is given up and taken back around
        // each call. Curl copies the text of the line, but not the list, which therefore lives in
        // a member.
        for (const auto& [name, value] : request.headers)
            headerLines.reset(curl_slist_append(headerLines.release(), fmt::format("{}: {}", name, value).c_str()));
        Set(CURLOPT_HTTPHEADER, headerLines.get());
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        auto& exchange = *static_cast<Exchange*>(receiver);
        auto& body = exchange.response.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a chunk of 3 is refused because only 2 fit.
        if (count > exchange.request.maxResponseBytes - body.size())
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void CollectHeaders() {
        // Asks for the headers of the last request in a chain of redirects, not of the redirects
        // before it.
        constexpr int LastRequest = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy.get(), CURLH_HEADER, LastRequest, header)))
            response.headers.push_back({header->name, header->value});
    }

    CURLM* multi;
    HttpRequest request;
    std::weak_ptr<HttpTransfer> transfer;
    Owned<curl_slist, curl_slist_free_all> headerLines;
    // Declared after the request and the header list, so that the handle is released before the
    // data it points to.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    HttpResponse response;
    bool isFinished = false;
};

} // namespace

/// The requests under way.
class CurlHttpClient::Pool {
public:
    void Add(HttpRequest request, std::weak_ptr<HttpTransfer> transfer) {
        exchanges.emplace_back(multi.get(), std::move(request), std::move(transfer));
    }

    void Poll() {
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsAbandoned(); });
        if (exchanges.empty())
            return;

        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        // Every handle in the multi belongs to an exchange in the list, so the search finds one.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining))
            std::ranges::find(exchanges, message->easy_handle, &Exchange::Handle)->Finish(message->data.result);

        // Publishing comes before removal, or the finished responses would be lost unseen.
        std::ranges::for_each(exchanges, &Exchange::Publish);
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsFinished(); });
    }

private:
    // The order matters at destruction: the exchanges leave the multi first, then it is released,
    // and the library is cleaned up last.
    CurlLibrary library;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Exchange> exchanges;
};

CurlHttpClient::CurlHttpClient(Application& app)
    : polling(app.On(FramePhase::Services).Subscribe([this] {
          if (pool)
              pool->Poll();
      })) {}

// Defined here because destroying the pool needs its complete type.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
    if (!pool)
        pool = std::make_unique<Pool>();
    auto transfer = std::make_shared<HttpTransfer>();
    // The pool gets only a weak reference, so a caller that drops the result abandons the request.
    pool->Add(std::move(request), transfer);
    return transfer;
}

} // namespace Engine
