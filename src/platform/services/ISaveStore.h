#pragma once

#include <memory>
#include <optional>
#include <string>

namespace eng {

/// Collects values for one save root and writes them all at once.
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    /// Sets a key's value, replacing what it held (in the file or from an earlier write).
    virtual void writeFloat(const std::string& key, float value) = 0;
    virtual void writeInt(const std::string& key, int value) = 0;
    /// Writes every key (those already in the file included) as the whole file, atomically.
    /// False, with one log line, when the file could not be written.
    virtual bool commit() = 0;
};

/// The values of one save root as they were on disk when the reader was opened.
class ISaveReader {
public:
    virtual ~ISaveReader() = default;
    /// The value under a key as text; numbers always with a point ("0.4", "2").
    /// Empty when the key is absent.
    virtual std::optional<std::string> read(const std::string& key) const = 0;
};

/// Keyed values in named save roots ("save.txt") that outlast a run.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    /// True when the root has been written (even if its file is now damaged).
    virtual bool exists(const std::string& root) const = 0;
    /// A writer that starts from the root's stored values (none when it has no file).
    /// Null, with one log line, when the root cannot be written.
    virtual std::unique_ptr<ISaveWriter> openWriter(const std::string& root) = 0;
    /// A reader on the root's stored values. Null when the root does not exist or its file
    /// cannot be read (then with one log line).
    virtual std::unique_ptr<ISaveReader> openReader(const std::string& root) const = 0;
};

} // namespace eng
