#pragma once

// What the physics world keeps of each object, and the tests its queries share: for the
// physics sources only.

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeBuilder.h"

namespace eng::physics {

// Collision groups: triggers have their own, so that no query and no solid ever meets them.
inline constexpr int kStatic = 1;
inline constexpr int kDynamic = 2;
inline constexpr int kKinematic = 4;
inline constexpr int kCharacter = 8;
inline constexpr int kTrigger = 16;
inline constexpr int kSolid = kStatic | kDynamic | kKinematic | kCharacter;

struct Entry {
    PhysicsWorld::Handle handle = 0;
    BodyKind kind = BodyKind::Static;
    std::uintptr_t user = 0;
    std::uint64_t owner = 0;
    BodyParams params;
    std::vector<std::shared_ptr<void>> partData;             // a compound's parts, which it
    std::vector<std::unique_ptr<btCollisionShape>> parts;    // refers to but does not own
    std::shared_ptr<void> shapeData;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool isMesh = false;
};

inline const Entry& entryOf(const btCollisionObject* o) { return *static_cast<const Entry*>(o->getUserPointer()); }

// Filtering shared by every query: solids only, then the caller's own test.
inline bool queryAccepts(const btBroadphaseProxy* proxy, const PhysicsWorld::Filter* filter) {
    if (!(proxy->m_collisionFilterGroup & kSolid)) return false;
    if (filter && *filter) {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!(*filter)(entryOf(o).user)) return false;
    }
    return true;
}

// The part of a compound a query result names, or -1.
inline int partOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    const btCollisionShape* s = o->getCollisionShape();
    if (!s->isCompound() || !info) return -1;
    int part = info->m_triangleIndex;
    return part >= 0 && part < static_cast<const btCompoundShape*>(s)->getNumChildShapes() ? part : -1;
}

// Whether a point lies within `margin` of a compound's part (inside: margin 0).
inline bool partNear(const btCollisionObject* o, int part, const btVector3& point, float margin, bool inclusive) {
    if (part < 0) return false;
    const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
    float d = 0.0f;
    if (!signedDistance(*compound->getChildShape(part), o->getWorldTransform() * compound->getChildTransform(part),
                        point, d))
        return false;
    return inclusive ? d <= margin : d < margin;
}

} // namespace eng::physics
