/*
 * Decides which link texts may go to an opener program, and starts programs as child processes
 * without waiting for them. The check keeps no state. Each started process id goes into one static
 * list, which is swept at the start of the next spawn, so an ended child stays uncollected until
 * then. The list has no lock, so spawn must not run on two threads at once.
 */
#include "platform/services/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Log.h"

extern char** environ;

namespace eng {

namespace {

constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kStoreLink = "market://details?id=";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool isStoreIdentifier(std::string_view id) {
    // One character outside the set refuses the whole identifier: "com.a.b&x=1" fails on '&', so
    // no further query parameters reach the store page address.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

} // namespace

std::optional<std::string> LinkOpener::openableAddress(std::string_view url, std::string& why) {
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (control) {
        why = "it holds control characters";
        return std::nullopt;
    }
    if (startsWithNoCase(url, "https://") && url.size() > 8) return std::string(url);
    if (startsWithNoCase(url, kStoreLink)) {
        const std::string_view id = url.substr(kStoreLink.size());
        if (isStoreIdentifier(id)) return std::string(kStorePage) + std::string(id);
        why = "the store identifier is not one";
        return std::nullopt;
    }
    why = "only https and market://details links are opened";
    return std::nullopt;
}

std::vector<pid_t>& LinkOpener::children() {
    static std::vector<pid_t> pids;
    return pids;
}

void LinkOpener::reap() {
    std::erase_if(children(), [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child still runs, its id once collected and -1 when there is
        // no such child; the last two drop the entry. WNOHANG keeps the call from blocking.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool LinkOpener::spawn(const std::vector<std::string>& argv) {
    reap();
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which outlive the call; the null added after them
    // ends the list, as posix_spawnp requires.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value; errno is not used for it.
    const int error = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::error("cannot start " + argv[0] + ": " + std::to_string(error));
        return false;
    }
    children().push_back(pid);
    return true;
}

} // namespace eng
