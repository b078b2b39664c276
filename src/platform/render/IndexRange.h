#pragma once

#include <cstdint>

namespace eng {

/// A run of a mesh's indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

} // namespace eng
