#pragma once

// What a ray or sweep of the physics world may meet: for the physics sources only.

#include <algorithm>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btTransform.h>

#include "platform/physics/RayBounds.h"

namespace eng::physics {

/// The pad on a shape's box for both bounds: Bullet's ray stops within a centimetre of a convex
/// surface and its sweep within a millimetre, well inside it.
inline constexpr float kCastBoundPad = 0.05f;

/// A shape a ray or sweep may meet, with the lower bound on its hit that orders the casts.
struct CastCandidate {
    const btCollisionObject* object;
    const btCollisionShape* shape;
    btTransform transform;
    int part;   // in a compound, else -1
    int order;  // in Bullet's walk, which breaks ties
    float bound;
};

/// The shapes a cast may meet, in the order Bullet's walk finds them: whole objects, or the parts
/// of a compound that its own tree finds along the cast. `Cast` gives the bound on a shape's hit,
/// `float bound(const btCollisionShape&, const btTransform&) const`, and walks a compound's tree,
/// `template <class P> void walkTree(const btDbvt&, const btTransform& world, P& parts) const`.
template <class Cast>
class CastCandidates {
public:
    explicit CastCandidates(const Cast& cast) : cast_(cast) {}

    /// An object the broadphase found.
    void add(const btCollisionObject* o) {
        const btCollisionShape* shape = o->getCollisionShape();
        if (!shape->isCompound()) {
            addShape(o, shape, o->getWorldTransform(), -1);
            return;
        }
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        const btTransform& world = o->getWorldTransform();
        if (const btDbvt* tree = compound.getDynamicAabbTree()) {
            Parts parts(*this, o, compound);
            cast_.walkTree(*tree, world, parts);
            return;
        }
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            addShape(o, compound.getChildShape(i), world * compound.getChildTransform(i), i);
    }

    /// Those the cast can reach, nearest bound first; equal bounds keep Bullet's order.
    const std::vector<CastCandidate>& byBound() {
        std::stable_sort(list_.begin(), list_.end(),
                         [](const CastCandidate& a, const CastCandidate& b) { return a.bound < b.bound; });
        return list_;
    }
    /// Whether a shape found was not convex (a triangle mesh), reachable or not.
    bool metMesh() const { return metMesh_; }

private:
    struct Parts : btDbvt::ICollide {
        CastCandidates& owner;
        const btCollisionObject* object;
        const btCompoundShape& compound;
        Parts(CastCandidates& c, const btCollisionObject* o, const btCompoundShape& s) : owner(c), object(o), compound(s) {}
        void Process(const btDbvtNode* leaf) override {
            const int i = leaf->dataAsInt;
            owner.addShape(object, compound.getChildShape(i), object->getWorldTransform() * compound.getChildTransform(i),
                           i);
        }
    };

    void addShape(const btCollisionObject* o, const btCollisionShape* shape, const btTransform& transform, int part) {
        if (!shape->isConvex()) metMesh_ = true;
        const float bound = cast_.bound(*shape, transform);
        const int order = next_++;
        if (bound < kRayMisses) list_.push_back({o, shape, transform, part, order, bound});
    }

    const Cast& cast_;
    std::vector<CastCandidate> list_;
    int next_ = 0;
    bool metMesh_ = false;
};

} // namespace eng::physics
