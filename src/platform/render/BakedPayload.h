#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

/// Builds the payload of a baked file (see `BakedFile`) in memory: plain values and arrays of
/// them, as the machine lays them out (the game reads them on the machine that baked them).
class BakedPayloadWriter {
public:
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
    const std::vector<unsigned char>& bytes() const { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
    void append(const void* data, std::size_t size);
};

/// Reads what `BakedPayloadWriter` wrote; every read past the end or of an absurd size fails the
/// reader, and `ok` says whether all reads so far succeeded.
class BakedPayloadReader {
public:
    explicit BakedPayloadReader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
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
    std::vector<unsigned char> bytes_;
    std::size_t at_ = 0;
    std::string error_;
    bool take(std::size_t n);
};

} // namespace eng
