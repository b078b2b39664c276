#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/FileOps.h"

namespace eng {

/// Replaces a whole file so that a crash at any moment leaves either the old file or the
/// new one, never a mix: a temporary file in the same folder is written whole and flushed,
/// renamed over the target, then the folder is flushed.
class AtomicFile {
public:
    /// Replaces `path` with `contents`. The folder must exist. True once the new file is in place.
    /// On failure the old file stays, the temporary file is removed and `error` (when given)
    /// says which step failed.
    static bool write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr,
                      FileOps& ops = FileOps::system());

    /// The temporary file used while replacing `path`.
    static std::filesystem::path temporaryFor(const std::filesystem::path& path);

    /// Removes the temporary files that a write stopped midway (the program killed, the machine
    /// down) left in a folder: "*.json.tmp". Called at start, before anything writes there.
    /// The count removed.
    static int removeStale(const std::filesystem::path& folder);
};

} // namespace eng
