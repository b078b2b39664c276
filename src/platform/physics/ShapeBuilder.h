#pragma once

// Bullet shapes from shape descriptions, for the physics sources only.

#include <memory>
#include <unordered_map>

#include "platform/physics/ShapeDesc.h"

class btCollisionShape;
class btTransform;
class btVector3;

namespace eng {

/// Makes Bullet shapes and keeps the triangle trees of meshes, so that a mesh switched off
/// and on again, or used by several objects, is built once.
class ShapeBuilder {
public:
    ShapeBuilder();
    ~ShapeBuilder();
    ShapeBuilder(const ShapeBuilder&) = delete;
    ShapeBuilder& operator=(const ShapeBuilder&) = delete;

    /// A shape for the description. `keepAlive` receives what the shape refers to (a mesh's tree).
    std::unique_ptr<btCollisionShape> build(const ShapeDesc& desc, std::shared_ptr<void>& keepAlive);
    /// Drops the trees no shape refers to any more.
    void releaseUnused();
    std::size_t cachedMeshes() const { return meshes_.size(); }

private:
    struct MeshTree;
    std::unordered_map<const TriangleMesh*, std::shared_ptr<MeshTree>> meshes_;
};

/// Signed distance from a point to a primitive's surface (negative inside), or false for
/// shapes without a simple test (meshes).
bool signedDistance(const btCollisionShape& shape, const btTransform& transform, const btVector3& point,
                    float& distance);

} // namespace eng
