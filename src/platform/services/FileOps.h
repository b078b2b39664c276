#pragma once

#include <cstddef>
#include <filesystem>

namespace eng {

/// The system calls that an atomic file replace is made of. Tests substitute their own
/// to fail, or to stop as if the machine went down, at any one of them.
class FileOps {
public:
    virtual ~FileOps() = default;

    /// Opens `path` for writing, creating or truncating it; a descriptor, or -1.
    virtual int openForWrite(const std::filesystem::path& path);
    /// Writes up to `size` bytes; the count written, or -1.
    virtual long write(int fd, const char* data, std::size_t size);
    /// Flushes the file's data to the disk.
    virtual bool sync(int fd);
    virtual bool close(int fd);
    /// Moves `from` over `to` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Flushes a folder's entries (the rename) to the disk.
    virtual bool syncFolder(const std::filesystem::path& folder);
    virtual void remove(const std::filesystem::path& path);

    /// The real calls.
    static FileOps& system();
};

} // namespace eng
