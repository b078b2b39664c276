#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng {

/// A 64-bit FNV-1a hash fed piece by piece: the key a baked file carries of what it was baked
/// from. Numbers are fed as their bytes in little-endian order, so that a key is the same on
/// every machine.
class BakeHash {
public:
    BakeHash& bytes(const void* data, std::size_t size);
    BakeHash& text(std::string_view s);
    BakeHash& u32(std::uint32_t v);
    BakeHash& u64(std::uint64_t v);
    /// A float by its bit pattern (0.0 and -0.0 differ; so do their bakes).
    BakeHash& f32(float v);
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

} // namespace eng
