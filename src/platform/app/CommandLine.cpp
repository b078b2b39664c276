/*
 * Turns the argument list into a CommandLine in one left-to-right pass, then checks the options
 * that depend on each other. Each branch stores straight into the caller's struct, so options that
 * are not given keep the values already there, a repeated value option keeps its last value, and a
 * failed parse can leave the struct partly filled. The first error ends the pass with a reason in
 * `error`. Checks on combinations wait until the loop is over, so the order of the arguments does
 * not matter to them.
 */
#include "platform/app/CommandLine.h"

#include "platform/services/CurlWebRequests.h"

#include <charconv>

namespace eng {

namespace {
// Accepts the text only if the whole of it is one number that fits T. For an int, "12" passes,
// while "12.5" and "12px" stop before the end, and an empty or too large text sets an error code.
// A leading space or plus sign is refused too, as is a minus sign for an unsigned T.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
} // namespace

const char* CommandLine::usage() {
    return "usage: game [--headless --scene NAME [--dt S] [--seed N] [--seconds S | --frames N]\n"
           "             [--script FILE] [--dump FILE]] [--data-dir DIR] [--ads ready|none|skip]\n"
           "             [--network online|offline|http://127.0.0.1:PORT/]\n"
           "             [--screenshot FILE --frames N] [--width W --height H] [--no-merge] [--no-bake]\n"
           "       game --soak SECONDS --scene NAME [--seed N] [--dt S] [--data-dir DIR]";
}

bool CommandLine::parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves `i` onto it, so the loop does not read it
        // again as an option. Whatever comes next is taken: after "--scene --dt", the scene is
        // named "--dt".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--no-merge") {
            out.mergeStatic = false;
        } else if (a == "--no-bake") {
            out.useBaked = false;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--dump") {
            if (!value(out.dump)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--ads") {
            if (!value(out.ads)) return false;
            if (out.ads != "ready" && out.ads != "none" && out.ads != "skip") {
                error = "--ads takes ready, none or skip";
                return false;
            }
        } else if (a == "--network") {
            if (!value(out.network)) return false;
            if (out.network != "online" && out.network != "offline" && !CurlWebRequests::isLoopback(out.network)) {
                error = "--network takes online, offline or the address of a server on this machine";
                return false;
            }
        } else if (a == "--dt") {
            if (!value(v)) return false;
            if (!number(v, out.dt) || out.dt <= 0.0f || out.dt > 1.0f) {
                error = "--dt takes seconds between 0 and 1";
                return false;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            float s = 0;
            if (!number(v, s) || s < 0.0f) {
                error = "--seconds takes a number of seconds";
                return false;
            }
            out.seconds = s;
        } else if (a == "--soak") {
            if (!value(v)) return false;
            float s = 0;
            if (!number(v, s) || s <= 0.0f) {
                error = "--soak takes a number of seconds";
                return false;
            }
            out.soak = s;
            // A soak run is headless even without --headless on the command line.
            out.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            int f = 0;
            if (!number(v, f) || f < 0) {
                error = "--frames takes a whole number";
                return false;
            }
            out.frames = f;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint32_t s = 0;
            if (!number(v, s)) {
                error = "--seed takes a whole number";
                return false;
            }
            out.seed = s;
        } else if (a == "--width" || a == "--height") {
            if (!value(v)) return false;
            int n = 0;
            if (!number(v, n) || n < 64 || n > 8192) {
                error = a + " takes pixels from 64 to 8192";
                return false;
            }
            (a == "--width" ? out.width : out.height) = n;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // The optionals are tested for presence, not for their number, so "--seconds 0" also clashes
    // with --soak.
    if (out.soak && (out.seconds || out.frames || !out.script.empty())) {
        error = "--soak plays on its own: give no --seconds, --frames or --script with it";
        return false;
    }
    // Both limits are refused together only in headless runs; a windowed run may carry the two.
    if (out.seconds && out.frames && out.headless) {
        error = "give --seconds or --frames, not both";
        return false;
    }
    // The picture is taken at a frame number, so without --frames there would be no frame to save.
    if (!out.screenshot.empty() && !out.frames) {
        error = "--screenshot needs --frames N";
        return false;
    }
    return true;
}

} // namespace eng
