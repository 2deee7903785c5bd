/*
 * Runs the HTTP client against servers on the same machine. Fetch sends one request, runs the app
 * until the transfer is done and returns the response, while the server keeps what it received so
 * that both ends can be compared. The tests cover ordinary exchanges, failures that bring no
 * usable response, redirects to another server and the dropping of a transfer under way.
 */
#include "engine/net/CurlHttpClient.h"
#include "support/engine/AppTest.h"
#include "support/engine/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpClientTest : public AppTest {
protected:
    LoopbackServer server;
    // Declared after the server, so it is destroyed first and its transfers end while the server
    // still exists.
    CurlHttpClient client{app};

    HttpResponse Fetch(HttpRequest request) {
        const auto transfer = client.Send(std::move(request));
        EXPECT_FALSE(transfer->isDone);
        // The answer arrives in real time, not in the app's stepped time, so frames are run until
        // it is there. Holding the transfer meanwhile matters, as letting go of it abandons the
        // request.
        EXPECT_TRUE(RunUntilInRealTime(app, [&] { return transfer->isDone; }));
        return transfer->response;
    }
};

TEST_F(HttpClientTest, CarriesEachMethodWithItsHeadersAndBody) {
    server.Serve("/echo", {.body = "answer", .headers = {{"X-Flavour", "mint"}}});

    const auto got = Fetch({.url = server.Url("/echo?id=7"), .headers = {{"Authorization", "Bearer abc"}}});
    const auto head = Fetch({.url = server.Url("/echo"), .method = HttpMethod::Head});
    const auto posted = Fetch({.url = server.Url("/echo"), .method = HttpMethod::Post, .body = "grant=all"});

    EXPECT_TRUE(got.IsSuccess() && head.IsSuccess() && posted.IsSuccess());
    EXPECT_EQ(got.body, "answer");
    EXPECT_EQ(head.body, "");
    // The name is asked for in another case than it was served in, as header names do not depend
    // on case.
    EXPECT_EQ(head.Header("x-flavour"), "mint");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].Header("authorization"), "Bearer abc");
    EXPECT_EQ(requests[0].parameters.at("id"), "7");
    EXPECT_EQ(requests[1].method, "HEAD");
    EXPECT_EQ(requests[2].parameters.at("grant"), "all");
}

TEST_F(HttpClientTest, OnlyAnErrorStatusPutsANumberInTheError) {
    server.Serve("/busy", {.status = 429, .body = "later"});
    server.Serve("/stall", {.stalls = true});
    server.Serve("/long", {.body = std::string(101, 'x')});
    server.Serve("/fine", {.body = "fine"});
    server.Serve("/plain-redirect", {.status = 302, .headers = {{"Location", server.Url("/fine")}}});

    const auto busy = Fetch({.url = server.Url("/busy")});
    EXPECT_FALSE(busy.IsSuccess());
    EXPECT_THAT(busy.error, HasSubstr("429"));
    EXPECT_EQ(busy.body, "later");

    // These fail in different ways: a time limit, a body one byte over its limit, a redirect to
    // plain http, a line break in a header value, a server already destroyed and a scheme that is
    // not the web's. None may pass on a status or part of a body.
    const HttpRequest failing[] = {
        {.url = server.Url("/stall"), .timeout = 50ms},
        {.url = server.Url("/long"), .maxResponseBytes = 100},
        {.url = server.Url("/plain-redirect")},
        {.url = server.Url("/fine"), .headers = {{"Token", "a\r\nX-Smuggled: b"}}},
        {.url = LoopbackServer().Url("/closed")},
        {.url = "file:///dev/null"},
        {.url = ""},
    };
    for (const auto& request : failing) {
        const auto response = Fetch(request);
        // The whole text must be free of digits, so it cannot quote the port, the limit or the
        // redirect's status. A number in an error thus always means that the server answered with
        // that status.
        EXPECT_THAT(response.error, testing::MatchesRegex("[^0-9]+")) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpClientTest, VerifiesCertificatesAndKeepsCredentialsFromOtherHosts) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.Serve("/sheet", {.body = "cells"});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", secure.Url("/sheet")}}});

    // Without the server's own authority file its certificate cannot be verified. The attempt ends
    // before a request is sent, which is why only one is counted below.
    EXPECT_THAT(Fetch({.url = secure.Url("/sheet")}).error, HasSubstr("certificate"));
    const auto redirected =
        Fetch({.url = server.Url("/moved"), .headers = {{"Authorization", "Bearer abc"}}, .caFile = secure.CaFile()});

    EXPECT_EQ(redirected.body, "cells");
    ASSERT_EQ(secure.Requests().size(), 1U);
    // The credentials were given for the first server, so they must not follow the redirect to the
    // second.
    EXPECT_EQ(secure.Requests()[0].Header("Authorization"), "");
}

TEST_F(HttpClientTest, DroppingOneRequestLeavesTheOthersRunning) {
    server.Serve("/slow", {.body = "12345", .stalls = true});
    auto dropped = client.Send({.url = server.Url("/slow")});
    const auto kept = client.Send({.url = server.Url("/slow")});
    // Both requests must have reached the server first, so that the drop hits a transfer already
    // under way. The server holds its answers back until Release, so neither can finish early.
    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return server.Requests().size() == 2; }));

    dropped.reset();
    server.Release();

    ASSERT_TRUE(RunUntilInRealTime(app, [&] { return kept->isDone; }));
    EXPECT_EQ(kept->response.body, "12345");
    EXPECT_EQ(kept->bytesReceived, 5U);
}

} // namespace
