#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

/// Builds a baked file in memory: a four-letter tag, a version, then plain values and arrays of
/// them, as the machine lays them out (the game reads them on the machine that baked them).
class BakedFileWriter {
public:
    BakedFileWriter(const char tag[4], std::uint32_t version);
    template <class T>
    void value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        append(&v, sizeof(T));
    }
    template <class T>
    void array(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        value(static_cast<std::uint64_t>(items.size()));
        append(items.data(), items.size() * sizeof(T));
    }
    void text(const std::string& s);
    /// Replaces the file at once (temporary file, then rename); false with the reason.
    bool save(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<std::uint8_t> bytes_;
    void append(const void* data, std::size_t size);
};

/// Reads what `BakedFileWriter` wrote; every read past the end or of an absurd size fails the
/// reader, and `ok` says whether all reads so far succeeded.
class BakedFileReader {
public:
    /// Opens the file and checks its tag and version; `error` says why not.
    BakedFileReader(const std::filesystem::path& file, const char tag[4], std::uint32_t version);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    template <class T>
    T value() {
        static_assert(std::is_trivially_copyable_v<T>);
        T v{};
        if (take(sizeof(T))) std::memcpy(&v, bytes_.data() + at_ - sizeof(T), sizeof(T));
        return v;
    }
    template <class T>
    std::vector<T> array() {
        static_assert(std::is_trivially_copyable_v<T>);
        auto count = value<std::uint64_t>();
        std::vector<T> items;
        if (!ok() || count > (bytes_.size() - at_) / sizeof(T)) {
            fail("an array runs past the end");
            return items;
        }
        items.resize(static_cast<std::size_t>(count));
        if (take(items.size() * sizeof(T)) && !items.empty())
            std::memcpy(items.data(), bytes_.data() + at_ - items.size() * sizeof(T), items.size() * sizeof(T));
        return items;
    }
    std::string text();
    /// Fails the reader with a reason (a value out of its range).
    void fail(const std::string& why);
    /// True when everything was read and nothing is left over.
    bool finished();

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
    bool take(std::size_t n);
};

} // namespace eng
