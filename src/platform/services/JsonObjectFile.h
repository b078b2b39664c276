#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

/// A file holding one JSON object (preferences, saves): read it, move a damaged one out of the
/// way without losing it, and replace it atomically.
class JsonObjectFile {
public:
    enum class State {
        Absent,   ///< no file
        Empty,    ///< a file with nothing but white space
        Good,     ///< one JSON object
        Damaged,  ///< unreadable, too large, not JSON, nested too deeply, or JSON that is not an object
    };
    struct Contents {
        State state = State::Absent;
        nlohmann::ordered_json object = nlohmann::ordered_json::object();  ///< empty unless Good
        std::string problem;                                               ///< why it is Damaged
    };

    /// Reads the file; never changes it.
    static Contents read(const std::filesystem::path& file);

    /// The object a writer starts from: the file's object, or an empty one when the file is
    /// absent or empty. A damaged file is renamed aside (see `keepAside`) with one log line, and the
    /// writer starts empty; if it cannot be moved, empty is returned so that it is never replaced.
    static std::optional<nlohmann::ordered_json> loadForRewrite(const std::filesystem::path& file);

    /// Writes the object as the whole file, atomically, creating its folder when missing.
    /// False when the file could not be replaced, with the reason as one log line, or in
    /// `failure` instead when given.
    static bool write(const std::filesystem::path& file, const nlohmann::ordered_json& object,
                      std::string* failure = nullptr);

    /// The largest file read; a larger one is damaged.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    /// Renames a file to "<name>.damaged-<UTC time>" beside it (with "-2", "-3" ... when taken).
    /// The new path, or empty (with the reason in `error`) when the rename failed.
    static std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file,
                                                          std::string* error = nullptr);
};

} // namespace eng
