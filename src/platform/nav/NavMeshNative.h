#pragma once

// The Detour objects behind a NavMesh (navigation sources only).

#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavMesh.h"

namespace eng {

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::vector<unsigned char> data;  // the tile as built, before Detour links it in place
    float boundsMin[3] = {0, 0, 0};
    float boundsMax[3] = {0, 0, 0};
    int polygons = 0;

    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    /// The polygon nearest a point within half sizes, and the point on it; 0 when none.
    dtPolyRef nearest(const float* point, const float* halfExtents, float* onMesh) const;
};

} // namespace eng
