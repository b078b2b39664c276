/*
 * Runs a small HTTP server on a background thread for the lifetime of one object. The constructor
 * binds a loopback socket, reads back its port and starts the thread, which accepts clients one at
 * a time, reads up to the end of the headers, counts the request and replies. The destructor stops
 * the loop and joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace testing_support {

/// An HTTP server on 127.0.0.1 that answers every request with one status, for tests of the
/// game's web requests; it never talks to anything outside the machine.
class LocalHttpServer {
public:
    explicit LocalHttpServer(int status) : status_(status) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs do not collide; getsockname
        // then tells which one it was.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    // The thread holds this object's address, so the object must not be copied.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }

    /// A port on 127.0.0.1 that nothing listens on (a connection there is refused).
    static int unusedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    int status_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic, like the counter below, because the server thread and the test's thread both use it.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;

    void serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            timeval wait{1, 0};  // a client that stops talking never holds the server up
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char buffer[2048];
            std::string request;
            // The blank line ending the headers may arrive split over two reads, so the search
            // covers all the text gathered so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Counted before the reply goes out, so a client that has its answer is already
            // included. A connection that sent nothing counts too.
            ++requests_;
            const std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                                      " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
};

} // namespace testing_support
