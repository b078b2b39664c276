/*
 * Folds each byte into a running state, xor first and then multiply, so the order of the calls is
 * part of the result. Stored keys depend on every step here.
 */
#include "platform/core/BakeHash.h"

#include <bit>

namespace eng {

BakeHash& BakeHash::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        state_ ^= p[i];
        state_ *= 0x100000001b3ULL;
    }
    return *this;
}

BakeHash& BakeHash::text(std::string_view s) {
    // The length goes first, so that "ab" then "c" differs from "a" then "bc".
    u64(s.size());
    return bytes(s.data(), s.size());
}

BakeHash& BakeHash::u32(std::uint32_t v) {
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    return bytes(b, sizeof(b));
}

BakeHash& BakeHash::u64(std::uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    return bytes(b, sizeof(b));
}

BakeHash& BakeHash::f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }

} // namespace eng
