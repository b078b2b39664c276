#include "platform/services/CurlWebRequests.h"

#include <cctype>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/core/Log.h"

namespace eng {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The host of "scheme://host[:port][/...]", without brackets for IPv6.
std::string hostOf(const std::string& url, std::size_t afterScheme) {
    std::size_t end = url.find_first_of("/?#", afterScheme);
    std::string authority = url.substr(afterScheme, end == std::string::npos ? std::string::npos : end - afterScheme);
    if (authority.find('@') != std::string::npos) return "";  // no user info in our links
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string::npos ? "" : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool loopbackHost(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// libcurl treats a count smaller than it offered as a write error and aborts the transfer, so the
// full size is returned although nothing is kept.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

// libcurl wants one global set-up per process before any handle.
void globalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

} // namespace

struct CurlWebRequests::Native {
    CURLM* multi = nullptr;
};

struct CurlWebRequests::Pending {
    // Null marks a request that libcurl does not hold; poll fails those.
    CURL* easy = nullptr;
    Completion done;
};

CurlWebRequests::CurlWebRequests(WebTimeouts timeouts, std::string redirect)
    : native_(std::make_unique<Native>()), timeouts_(timeouts), redirect_(std::move(redirect)) {
    globalInit();
    native_->multi = curl_multi_init();
    if (!native_->multi) Log::warning("web requests: libcurl could not start; every request fails");
}

CurlWebRequests::~CurlWebRequests() {
    // Each easy handle leaves the multi handle before either is cleaned up. Completions still
    // waiting are dropped without being called.
    for (auto& [id, pending] : pending_) {
        curl_multi_remove_handle(native_->multi, pending->easy);
        curl_easy_cleanup(pending->easy);
    }
    if (native_->multi) curl_multi_cleanup(native_->multi);
}

bool CurlWebRequests::isLoopback(const std::string& url) {
    std::string l = lower(url);
    if (l.rfind("https://", 0) == 0) return loopbackHost(hostOf(l, 8));
    if (l.rfind("http://", 0) == 0) return loopbackHost(hostOf(l, 7));
    return false;
}

bool CurlWebRequests::allowed(const std::string& url) {
    std::string l = lower(url);
    // An empty host, which hostOf also returns for user info or a broken bracket, refuses the
    // link.
    if (l.rfind("https://", 0) == 0) return !hostOf(l, 8).empty();
    if (l.rfind("http://", 0) == 0) return loopbackHost(hostOf(l, 7));
    return false;
}

int CurlWebRequests::get(const std::string& link, Completion done) {
    // The replacement link passes through the same check below as any other.
    const std::string& url = redirect_.empty() ? link : redirect_;
    int id = nextId_++;
    auto pending = std::make_unique<Pending>();
    pending->done = std::move(done);
    if (!allowed(url)) {
        Log::warning("web request refused (only https links are fetched): " + url);
        pending_[id] = std::move(pending);
        return id;  // completes as a network error in the next poll
    }
    CURL* easy = native_->multi ? curl_easy_init() : nullptr;
    if (easy) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
        // Narrower than the line above: plain http may be the first link, but a redirect to http
        // fails the request.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        // Keeps libcurl from using signals for its timeouts, which matters in a program with
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.connectMs);
        // The total includes connecting: with the defaults, a connection that takes 2000 ms leaves
        // 3000 ms for the rest.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts_.totalMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
        // Carries the id inside the handle, so poll can get from a finished transfer back to its
        // entry.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
        if (curl_multi_add_handle(native_->multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
    }
    // Null here when any step above failed, which leaves the request for the next poll to fail.
    pending->easy = easy;
    pending_[id] = std::move(pending);
    return id;
}

void CurlWebRequests::cancel(int request) {
    auto it = pending_.find(request);
    if (it == pending_.end()) return;
    if (it->second->easy) {
        curl_multi_remove_handle(native_->multi, it->second->easy);
        curl_easy_cleanup(it->second->easy);
    }
    pending_.erase(it);
}

void CurlWebRequests::poll() {
    // Requests that never reached libcurl (refused or not started) fail now.
    std::vector<int> failed;
    // Ids are collected first because finish erases entries and a completion may call get or
    // cancel, both of which change the map during the walk.
    for (auto& [id, pending] : pending_)
        if (!pending->easy) failed.push_back(id);
    for (int id : failed) finish(id, {true, 0, "not started"});
    if (!native_->multi || pending_.empty()) return;

    int running = 0;
    curl_multi_perform(native_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(native_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;  // copy before the handle goes
        void* privateData = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        int id = static_cast<int>(reinterpret_cast<intptr_t>(privateData));
        // The handle must leave the multi handle before its cleanup, and `msg` is no longer valid
        // after this call, so everything needed was read above.
        curl_multi_remove_handle(native_->multi, easy);
        curl_easy_cleanup(easy);
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        it->second->easy = nullptr;
        Result result;
        // Only transport failures count: a 404 answer has networkError false and status 404, while
        // a refused connection has networkError true and status 0.
        result.networkError = code != CURLE_OK;
        result.status = status;
        if (code != CURLE_OK) result.error = curl_easy_strerror(code);
        finish(id, result);
    }
}

void CurlWebRequests::finish(int id, const Result& result) {
    auto it = pending_.find(id);
    // An earlier completion in the same poll may have cancelled this request.
    if (it == pending_.end()) return;
    // The completion is moved out and the entry erased before the call, so it can start or cancel
    // requests without touching an entry in use.
    Completion done = std::move(it->second->done);
    pending_.erase(it);
    if (done) done(result);
}

int OfflineWebRequests::get(const std::string& url, Completion done) {
    int id = nextId_++;
    queued_[id] = {url, std::move(done)};
    return id;
}

void OfflineWebRequests::cancel(int request) { queued_.erase(request); }

void OfflineWebRequests::poll() {
    // The queue is taken out whole, so a get made from a completion lands in the emptied queue and
    // waits for the next poll instead of extending this loop.
    auto due = std::move(queued_);
    queued_.clear();
    for (auto& [id, entry] : due)
        if (entry.second) entry.second({true, 0, "offline"});
}

} // namespace eng
