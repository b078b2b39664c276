/*
 * Drives web requests against an HTTP server on this machine, and checks the offline
 * implementation as well. get() takes a callback, and the tests call poll() repeatedly to bring
 * the request to its end. An HTTP status, even 500, counts as an answer, while a failed connection
 * or a refused link is reported through `networkError`.
 */
#include "platform/services/CurlWebRequests.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using eng::CurlWebRequests;
using eng::IWebRequests;

/// Polls as the frame loop does until the request completes (at most a few seconds).
std::optional<IWebRequests::Result> fetch(IWebRequests& web, const std::string& url) {
    // Stays empty if the deadline passes, so callers assert on it before reading a field.
    std::optional<IWebRequests::Result> result;
    web.get(url, [&](const IWebRequests::Result& r) { result = r; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!result && std::chrono::steady_clock::now() < until) {
        web.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return result;
}

TEST(CurlWebRequests, an_http_error_status_is_an_answer_not_a_network_error) {
    testing_support::LocalHttpServer server(500);
    CurlWebRequests web;
    auto result = fetch(web, server.url());
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->networkError);
    EXPECT_EQ(result->status, 500);
    // A single request shows that the 500 was not retried.
    EXPECT_EQ(server.requests(), 1);
}

TEST(CurlWebRequests, a_refused_connection_is_a_network_error) {
    CurlWebRequests web;
    // With no listener on the port the connection fails before there can be a status.
    auto result = fetch(web, "http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::unusedPort()) + "/");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->networkError);
}

TEST(CurlWebRequests, only_https_links_and_this_machine_are_fetched) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/", true},     {"HTTPS://example.com", true},        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},        {"http://[::1]:99/", true},           {"http://example.com/", false},
        {"http://127.0.0.1@example.com/", false}, {"ftp://example.com/", false}, {"file:///etc/passwd", false},
        {"market://details?id=x", false},   {"https://", false},                  {"", false}};
    for (const auto& [url, allowed] : cases) EXPECT_EQ(CurlWebRequests::allowed(url), allowed) << url;

    testing_support::LogCapture log;
    CurlWebRequests web;
    // A refused link is still answered through the callback, so a caller waiting for completion
    // does not hang.
    auto result = fetch(web, "file:///etc/passwd");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->networkError);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(CurlWebRequests, a_cancelled_request_never_completes) {
    testing_support::LocalHttpServer server(200);
    CurlWebRequests web;
    bool called = false;
    int id = web.get(server.url(), [&](const IWebRequests::Result&) { called = true; });
    // Gives the transfer a chance to start, so the cancel can meet a request in progress.
    web.poll();
    web.cancel(id);
    for (int i = 0; i < 50; ++i) web.poll();
    EXPECT_FALSE(called);
}

TEST(CurlWebRequests, a_redirected_service_sends_every_request_to_the_test_server) {
    testing_support::LocalHttpServer server(204);
    // The second argument takes the place of the requested address; the 204 can be told from an
    // ordinary 200 of the real host.
    CurlWebRequests web({}, server.url());
    auto result = fetch(web, "https://example.com/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 204);
}

TEST(OfflineWebRequests, every_request_fails_in_the_next_poll) {
    eng::OfflineWebRequests web;
    int calls = 0;
    // One sum tells both count and outcome: a failure adds 1 and a success 100, so 1 means exactly
    // one failed completion.
    web.get("https://example.com/", [&](const IWebRequests::Result& r) { calls += r.networkError ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    web.poll();
    EXPECT_EQ(calls, 1);
    web.poll();
    EXPECT_EQ(calls, 1);
}

} // namespace
