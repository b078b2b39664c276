/*
 * Turns shape descriptions into Bullet shapes and measures how far a point lies from a primitive.
 * Boxes, spheres and capsules stand alone, while a mesh shape is a thin scaled wrapper round a
 * tree cached in `meshes_`. The wrapper does not own that tree, so the caller must hold
 * `keepAlive` for as long as it uses the shape. `releaseUnused` then drops the trees that only the
 * cache still holds.
 */
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/BulletConvert.h"

namespace eng {

namespace {
// Lower limit for half extents and radii, so that a size of zero still gives a shape with some
// volume.
constexpr float kMinSize = 0.001f;
constexpr float kBoxMargin = 0.04f;

// A smallest half extent of 0.05 gives a margin of 0.2 * 0.05 = 0.01; from 0.2 upwards the full
// 0.04 applies.
std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& half) {
    glm::vec3 h = glm::max(glm::abs(half), glm::vec3(kMinSize));
    auto box = std::make_unique<btBoxShape>(bt::vec(h));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(kBoxMargin, 0.2f * std::min({h.x, h.y, h.z})));
    return box;
}
} // namespace

// The order of the members matters: they are destroyed from last to first, so the shape goes
// before the array it reads, and the array before the mesh it points into.
struct ShapeBuilder::MeshTree {
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

ShapeBuilder::ShapeBuilder() = default;
ShapeBuilder::~ShapeBuilder() = default;

std::unique_ptr<btCollisionShape> ShapeBuilder::build(const ShapeDesc& desc, std::shared_ptr<void>& keepAlive) {
    // Cleared first, so that a primitive or an empty mesh does not leave the caller holding an
    // earlier tree.
    keepAlive.reset();
    switch (desc.type) {
    case ShapeDesc::Type::Box:
        return makeBox(desc.halfExtents);
    case ShapeDesc::Type::Sphere:
        return std::make_unique<btSphereShape>(std::max(kMinSize, std::fabs(desc.radius)));
    case ShapeDesc::Type::Capsule: {
        float r = std::max(kMinSize, std::fabs(desc.radius));
        // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 give
        // 2 - 1 = 1. A height below two radii gives 0, which is a sphere.
        return std::make_unique<btCapsuleShape>(r, std::max(0.0f, desc.height - 2.0f * r));
    }
    case ShapeDesc::Type::Mesh:
        break;
    }
    // Bullet does not check indices itself. Passing this test also means there is at least one
    // vertex, which `vertices[0]` below relies on.
    if (!desc.mesh || desc.mesh->triangleCount() == 0 || !desc.mesh->valid())
        return std::make_unique<btCompoundShape>();  // collides with nothing

    // A mesh not met before gets a null entry here, filled just below. The tree shares ownership
    // of its mesh, so the address used as key cannot pass to another mesh while the entry exists.
    auto& tree = meshes_[desc.mesh.get()];
    if (!tree || tree->mesh != desc.mesh) {
        tree = std::make_shared<MeshTree>();
        tree->mesh = desc.mesh;
        const TriangleMesh& m = *desc.mesh;
        // Bullet reads the arrays in place and never writes them.
        tree->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(m.triangleCount()), const_cast<int*>(m.indices.data()), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(m.vertices.size()), const_cast<btScalar*>(&m.vertices[0].x),
            static_cast<int>(sizeof(glm::vec3)));
        tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->array.get(), true);
    }
    keepAlive = tree;
    // The scale lives in the wrapper, so objects that use one mesh at different scales share its
    // tree.
    return std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(), bt::vec(desc.meshScale));
}

void ShapeBuilder::releaseUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A count of one is the map's own reference; each `keepAlive` still held adds another.
        if (it->second.use_count() == 1)
            it = meshes_.erase(it);
        else
            ++it;
    }
}

bool signedDistance(const btCollisionShape& shape, const btTransform& transform, const btVector3& point,
                    float& distance) {
    // The inverse assumes a transform without scale, which keeps local distances equal to world
    // ones.
    btVector3 local = transform.invXform(point);
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        btVector3 d(std::fabs(local.x()) - h.x(), std::fabs(local.y()) - h.y(), std::fabs(local.z()) - h.z());
        btVector3 outside(std::max(d.x(), 0.0f), std::max(d.y(), 0.0f), std::max(d.z(), 0.0f));
        // Outside, the first term counts; inside, the second. With half extents of 1, the point
        // (2, 0, 0) gives 1 + 0 = 1 and (0.5, 0, 0) gives 0 - 0.5 = -0.5.
        distance = outside.length() + std::min(std::max(d.x(), std::max(d.y(), d.z())), 0.0f);
        return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        distance = local.length() - static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        float half = capsule.getHalfHeight();
        // The nearest point on the segment between the cap centres; the distance to it less the
        // radius covers side and caps alike.
        btVector3 axisPoint(0.0f, std::clamp(local.y(), -half, half), 0.0f);
        distance = (local - axisPoint).length() - capsule.getRadius();
        return true;
    }
    default:
        return false;
    }
}

} // namespace eng
