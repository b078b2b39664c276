#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/DebugLine.h"

namespace eng {

/// A baked navigation mesh with its queries (Detour). Made by `NavMeshBuilder`, or read back
/// from the bytes `data` gave (the bake tool stores them).
class NavMesh {
public:
    /// The mesh from its bytes; null with the reason when they are not a whole Detour tile.
    static std::unique_ptr<NavMesh> fromData(std::vector<unsigned char> data, std::string& error);
    /// The mesh as bytes: Detour's tile data as the builder made it.
    const std::vector<unsigned char>& data() const;

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int polygonCount() const;
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    /// The closest point of the mesh within a box of half sizes around a point, or nullopt.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents) const;
    /// The closest point of the mesh, searched in ever larger boxes up to `maxDistance` away.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float maxDistance = 100.0f) const;
    /// The corners of the shortest walk from one point to another, both ends included; towards
    /// the reachable point nearest the target when the target cannot be reached. Empty when
    /// either end is off the mesh.
    std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to) const;

    /// The polygons' edges, for the debug view.
    void debugLines(std::vector<DebugLine>& out) const;

private:
    friend class NavCrowd;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMesh();
};

} // namespace eng
