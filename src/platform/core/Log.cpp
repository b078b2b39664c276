/*
 * Passes a line first to the installed sink, if there is one, then to standard error unless quiet
 * is set. Both settings are function-local statics, built on first use, so logging from another
 * static's constructor already finds them ready.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool& quiet() {
    static bool q = false;
    return q;
}
} // namespace

void Log::info(std::string_view line) { write(Level::Info, line); }
void Log::warning(std::string_view line) { write(Level::Warning, line); }
void Log::error(std::string_view line) { write(Level::Error, line); }

void Log::setSink(Sink s) { sink() = std::move(s); }
void Log::setQuiet(bool q) { quiet() = q; }

void Log::write(Level level, std::string_view line) {
    if (sink()) sink()(level, line);
    if (quiet()) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The precision bounds the read, because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace eng
