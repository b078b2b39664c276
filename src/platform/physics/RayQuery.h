#pragma once

// The physics world's ray query: for the physics sources only.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/CastCandidates.h"
#include "platform/physics/RayBounds.h"
#include "platform/physics/WorldEntry.h"

namespace eng::physics {

// Bullet's ray meets each shape with an iterative cast, the costly part of a ray. Most shapes
// whose bounds the ray crosses lie behind the first hit or are missed by a wide margin: the
// query collects them in Bullet's order, puts them in the order of a lower bound on their hit
// (`rayEntryBound`), and casts only those whose bound is not beyond the nearest hit so far. The
// shapes cast, their casts and the tie rule (the first in Bullet's order wins) are Bullet's,
// so the answer is the one Bullet's own walk gives.
class RayQuery {
public:
    RayQuery(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter* filter)
        : from_(from), to_(to), filter_(filter) {
        fromTrans_.setIdentity();
        fromTrans_.setOrigin(from);
        toTrans_.setIdentity();
        toTrans_.setOrigin(to);
    }

    struct Result {
        const btCollisionObject* object = nullptr;
        btVector3 normal{0, 0, 0};
        float fraction = 1.0f;
        int part = -1;
    };

    Result run(btCollisionWorld& world) {
        Gather gather(*this);
        world.rayTest(from_, to_, gather);
        Result best;
        int bestOrder = -1;
        for (const CastCandidate& c : candidates_.byBound()) {
            if (c.bound > best.fraction) break;
            // A part that holds the start is passed through, as a whole object is.
            if (c.part >= 0 && partNear(c.object, c.part, from_, 0.0f, true)) continue;
            SingleHit hit;
            btCollisionWorld::rayTestSingle(fromTrans_, toTrans_, const_cast<btCollisionObject*>(c.object), c.shape,
                                            c.transform, hit);
            if (!hit.hasHit()) continue;
            // Bullet keeps a hit only when it is nearer than the one it holds.
            if (hit.m_closestHitFraction < best.fraction || (hit.m_closestHitFraction == best.fraction && c.order < bestOrder)) {
                best = Result{c.object, hit.normal, hit.m_closestHitFraction, c.part};
                bestOrder = c.order;
            }
        }
        return best;
    }

private:
    // One shape's hit, as Bullet's closest-hit callback takes it.
    struct SingleHit : btCollisionWorld::RayResultCallback {
        btVector3 normal{0, 0, 0};
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    };

    // Walks Bullet's broadphase and takes note of what it would cast, casting nothing.
    struct Gather : btCollisionWorld::RayResultCallback {
        RayQuery& query;
        explicit Gather(RayQuery& q) : query(q) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!queryAccepts(proxy, query.filter_)) return false;
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            float d = 0.0f;
            if (signedDistance(*o->getCollisionShape(), o->getWorldTransform(), query.from_, d) && d <= 0.0f)
                return false;
            query.candidates_.add(o);
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }
    };

    friend class CastCandidates<RayQuery>;

    float bound(const btCollisionShape& shape, const btTransform& transform) const {
        return rayEntryBound(shape, transform, from_, to_, kCastBoundPad);
    }

    template <class Parts>
    void walkTree(const btDbvt& tree, const btTransform& world, Parts& parts) const {
        btDbvt::rayTest(tree.m_root, world.inverseTimes(fromTrans_).getOrigin(), world.inverseTimes(toTrans_).getOrigin(),
                        parts);
    }

    btVector3 from_, to_;
    btTransform fromTrans_, toTrans_;
    const PhysicsWorld::Filter* filter_;
    CastCandidates<RayQuery> candidates_{*this};
};

} // namespace eng::physics
