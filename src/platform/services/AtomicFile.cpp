/*
 * Writes a file by filling a temporary sibling and renaming it over the target, and sweeps up such
 * siblings left behind by interrupted runs. The order is write, flush, close, rename, folder
 * flush; a failure before the rename takes effect removes the temporary file and leaves the target
 * untouched. System calls go through the FileOps passed in, except in the sweep, which uses
 * std::filesystem directly.
 */
#include "platform/services/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace eng {

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}
} // namespace

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends instead of replacing the extension: "save.json" becomes "save.json.tmp", which
    // removeStale matches.
    temp += ".tmp";
    return temp;
}

int AtomicFile::removeStale(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    static const std::string suffix = ".json.tmp";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the suffix, so "a.json.tmp" matches and a file called just
        // ".json.tmp" is kept.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Separate error codes keep a problem with one entry out of `ec`, which would end the
        // loop.
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view contents, std::string* error,
                       FileOps& ops) {
    const std::filesystem::path temp = temporaryFor(path);
    const int fd = ops.openForWrite(temp);
    if (fd < 0) return fail(error, "cannot create " + temp.string());

    auto abandon = [&](const std::string& what) {
        // The message comes first, because close and remove may overwrite the errno it reads.
        bool result = fail(error, what);
        ops.close(fd);
        ops.remove(temp);
        return result;
    };
    std::size_t done = 0;
    while (done < contents.size()) {
        // A write may take only part: if 4 of 10 bytes go out, the next call starts at offset 4
        // with 6 left. Zero counts as failure, so the loop cannot spin.
        long n = ops.write(fd, contents.data() + done, contents.size() - done);
        if (n <= 0) return abandon("cannot write " + temp.string());
        done += static_cast<std::size_t>(n);
    }
    // Without this flush a crash soon after the rename can leave an empty file.
    if (!ops.sync(fd)) return abandon("cannot flush " + temp.string());
    // Does not use abandon, which would close the descriptor a second time.
    if (!ops.close(fd)) {
        bool result = fail(error, "cannot close " + temp.string());
        ops.remove(temp);
        return result;
    }
    if (!ops.rename(temp, path)) {
        bool result = fail(error, "cannot replace " + path.string());
        ops.remove(temp);
        return result;
    }
    // The new file is in place: a failed folder flush only weakens durability, so the write stands.
    if (!ops.syncFolder(path.parent_path()))
        Log::warning("cannot flush the folder of " + path.string() + ": " + std::strerror(errno));
    return true;
}

} // namespace eng

