#pragma once

#include <functional>
#include <string>

namespace eng {

/// Web GET requests that never hold up a frame: a request runs in the background of the frame
/// loop and its completion arrives on the main thread during a later frame.
class IWebRequests {
public:
    struct Result {
        /// No answer at all: no route, no name, refused, dropped, timed out, or a link refused.
        bool networkError = false;
        /// The HTTP status when an answer came (an error status is not a network error).
        long status = 0;
        /// What went wrong, for the log.
        std::string error;
    };
    using Completion = std::function<void(const Result&)>;

    virtual ~IWebRequests() = default;

    /// Starts a GET of `url`; `done` runs once, in a later frame. Only https links are fetched
    /// (and plain http to this machine, for tests); anything else completes as a network error.
    /// Returns the request's number, for `cancel`.
    virtual int get(const std::string& url, Completion done) = 0;
    /// Drops a request; its completion never runs. Unknown numbers are ignored.
    virtual void cancel(int request) = 0;
    /// Moves the running requests on and delivers the finished ones (called once a frame).
    virtual void poll() = 0;
};

} // namespace eng
