#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/IWebRequests.h"

namespace eng {

/// Timeouts of one request, in milliseconds.
struct WebTimeouts {
    long connectMs = 3000;
    long totalMs = 5000;
};

/// Web requests on libcurl's multi interface, stepped by `poll()`; never blocks.
class CurlWebRequests final : public IWebRequests {
public:
    /// With `redirect` (a link to this machine), every request goes there instead: tests point
    /// the game's requests at a server they run.
    explicit CurlWebRequests(WebTimeouts timeouts = {}, std::string redirect = "");
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    int get(const std::string& url, Completion done) override;
    void cancel(int request) override;
    void poll() override;

    /// Whether a link may be fetched: https anywhere, http only to this machine (127.0.0.0/8,
    /// localhost, [::1]).
    static bool allowed(const std::string& url);
    /// An http or https link to this machine.
    static bool isLoopback(const std::string& url);

private:
    struct Native;
    struct Pending;
    std::unique_ptr<Native> native_;
    std::map<int, std::unique_ptr<Pending>> pending_;
    int nextId_ = 1;
    WebTimeouts timeouts_;
    std::string redirect_;

    void finish(int id, const Result& result);
};

/// No network: every request completes as a network error in the next poll. Headless runs use
/// it unless told otherwise, so that no scenario reaches outside the machine.
class OfflineWebRequests final : public IWebRequests {
public:
    int get(const std::string& url, Completion done) override;
    void cancel(int request) override;
    void poll() override;

private:
    std::map<int, std::pair<std::string, Completion>> queued_;
    int nextId_ = 1;
};

} // namespace eng
