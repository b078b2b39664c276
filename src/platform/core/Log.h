#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// The platform log: short developer lines on standard error.
/// Tests may install a sink to read what was written.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);

    /// Replaces the sink; an empty function restores standard error.
    static void setSink(Sink sink);
    /// Silences standard error output (the sink still receives every line).
    static void setQuiet(bool quiet);

private:
    static void write(Level level, std::string_view line);
};

} // namespace eng
