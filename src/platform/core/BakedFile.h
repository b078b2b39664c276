#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// One file the bake tool (tools/bake) writes for a scene, read back by the engine at load.
///
/// A header, then the payload: "HEBK", the kind of data (four letters, "NAVM"), the format
/// version of that kind, the key of what it was baked from (a `BakeHash` of the step's inputs
/// as the loaded scene gives them), the payload's length and its checksum; numbers in
/// little-endian order. A reader that finds another key or version treats the file as stale:
/// the scene, a template or the code that builds its geometry changed since the bake.
class BakedFile {
public:
    enum class Status {
        Current,  ///< the payload is what the reader asked for
        Missing,  ///< no such file
        Stale,    ///< baked from other inputs, or in another format version
        Broken,   ///< not a baked file of this kind, truncated or damaged
    };
    struct Contents {
        Status status = Status::Missing;
        std::vector<unsigned char> payload;  ///< only when current
        std::string reason;                  ///< what is wrong, when not current
    };

    /// Writes a file whole (a temporary file renamed over the old one); false with the reason.
    static bool write(const std::filesystem::path& file, std::string_view kind, std::uint32_t version,
                      std::uint64_t key, const std::vector<unsigned char>& payload, std::string& error);
    /// Reads a file, checking its kind, version, key and checksum.
    static Contents read(const std::filesystem::path& file, std::string_view kind, std::uint32_t version,
                         std::uint64_t key);
    /// The words of a status for log lines ("missing", "stale" ...).
    static const char* describe(Status status);
};

} // namespace eng
