/*
 * Copies raw bytes in and out of the payload; the reader moves a cursor forward and keeps its
 * first error, after which reads yield empty values.
 */
#include "platform/render/BakedPayload.h"

namespace eng {

void BakedPayloadWriter::append(const void* data, std::size_t size) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + size);
    if (size) std::memcpy(bytes_.data() + at, data, size);
}

void BakedPayloadWriter::text(const std::string& s) {
    value(static_cast<std::uint64_t>(s.size()));
    append(s.data(), s.size());
}

bool BakedPayloadReader::take(std::size_t n) {
    if (!ok()) return false;
    // `at_` never passes the size, so this subtraction cannot wrap, while `at_ + n` could for a
    // damaged `n`.
    if (n > bytes_.size() - at_) {
        fail("the payload ends early");
        return false;
    }
    at_ += n;
    return true;
}

std::string BakedPayloadReader::text() {
    auto size = value<std::uint64_t>();
    if (!ok() || size > bytes_.size() - at_) {
        fail("a text runs past the end");
        return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(size));
    at_ += static_cast<std::size_t>(size);
    return s;
}

// Later errors usually follow from the first, so that one is kept.
void BakedPayloadReader::fail(const std::string& why) {
    if (ok()) error_ = why;
}

bool BakedPayloadReader::finished() {
    if (ok() && at_ != bytes_.size()) fail("the payload has bytes left over");
    return ok();
}

} // namespace eng
