#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

/// What a file from outside may hold before it is refused unread.
struct JsonLimits {
    std::size_t maxBytes = 16u << 20;  ///< the largest file read
    int maxDepth = 64;                 ///< arrays and objects nested at most this deep
    bool comments = false;             ///< allow // and /* */ comments
};

/// Bounded JSON reading for every loader of outside files: a size limit, a depth limit, and no
/// exception of the JSON library left to escape. Objects are built in time linear in their key
/// count (a repeated key keeps its first place and its last value). Each refusal is one line in
/// `error`, starting with the name given unless that is empty.
class JsonRead {
public:
    /// The whole file as text, refused when it cannot be read or is larger than `maxBytes`
    /// (the reason alone in `error`).
    static std::optional<std::string> text(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error);

    static std::optional<nlohmann::json> parse(std::string_view text, const std::string& name, std::string& error,
                                               const JsonLimits& limits = {});
    static std::optional<nlohmann::ordered_json> parseOrdered(std::string_view text, const std::string& name,
                                                              std::string& error, const JsonLimits& limits = {});

    /// A JSON number as a float: nothing for another type, or for a number that is not finite as
    /// a float (1e300 would become infinity, and then NaN in whatever it reaches).
    static std::optional<float> finiteFloat(const nlohmann::json& value);
    /// A JSON whole number that fits an int.
    static std::optional<int> wholeInt(const nlohmann::json& value);

    /// Runs a build step over parsed JSON; an exception of the JSON library from it (a value of a
    /// type the step did not check) becomes false with one line naming the file in `error`.
    template <class Step>
    static bool guard(Step&& step, const std::filesystem::path& file, std::string& error) {
        try {
            return step();
        } catch (const nlohmann::json::exception& ex) {
            error = file.string() + ": " + ex.what();
            return false;
        }
    }

    /// `text` then `parse`, naming the file.
    static std::optional<nlohmann::json> file(const std::filesystem::path& file, std::string& error,
                                              const JsonLimits& limits = {});
};

} // namespace eng
