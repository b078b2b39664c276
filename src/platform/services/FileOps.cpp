/*
 * Thin wrappers over the POSIX file calls, reporting failure through return values, which an
 * atomic replace uses step by step.
 */
#include "platform/services/FileOps.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

int FileOps::openForWrite(const std::filesystem::path& path) {
    int fd;
    do {
        // A signal can interrupt the call before it does anything, so EINTR means try again;
        // O_CLOEXEC keeps the descriptor out of programs started later.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

long FileOps::write(int fd, const char* data, std::size_t size) {
    ssize_t n;
    do {
        // The count may be less than size, so the caller must go on with the rest.
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return static_cast<long>(n);
}

bool FileOps::sync(int fd) { return ::fsync(fd) == 0; }

bool FileOps::close(int fd) { return ::close(fd) == 0; }

bool FileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileOps::syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which here means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void FileOps::remove(const std::filesystem::path& path) { ::unlink(path.c_str()); }

FileOps& FileOps::system() {
    static FileOps ops;
    return ops;
}

} // namespace eng
