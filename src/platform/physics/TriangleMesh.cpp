/*
 * Checks the index list, stopping at the first bad index; an empty list is valid.
 */
#include "platform/physics/TriangleMesh.h"

namespace eng {

bool TriangleMesh::valid() const {
    if (indices.size() % 3 != 0) return false;
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
    return true;
}

} // namespace eng
