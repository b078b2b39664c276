/*
 * Finds the first solid that a moving sphere or capsule meets. `run` lets Bullet walk the world
 * once just to collect the accepted objects, then casts against the candidates one by one and
 * keeps the nearest hit. When a mesh is among them, it leaves the candidates aside and sweeps the
 * world again through `SweepCallback`, which applies the same filters. Both ways report through
 * `Result`.
 */
#pragma once

// The physics world's sweeps of a sphere or a capsule: for the physics sources only.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/CastCandidates.h"
#include "platform/physics/RayBounds.h"
#include "platform/physics/WorldEntry.h"

namespace eng::physics {

// Rejects whole objects in `needsCollision` and single hits in `addSingleResult`. Returning the
// unchanged closest fraction there drops a hit and lets the sweep go on.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Filter* filter;
    btVector3 motion;
    float startRadius;  // > 0: skip what a sphere of this radius overlaps at the start
    bool skipLeaving;   // ignore surfaces whose normal points along the motion
    // Compound part of the latest accepted hit, or -1 when the hit names none.
    int part = -1;
    SweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter* f, float radius, bool leaving)
        : ClosestConvexResultCallback(from, to), filter(f), motion(to - from), startRadius(radius), skipLeaving(leaving) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!queryAccepts(proxy, filter)) return false;
        if (startRadius <= 0.0f) return true;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        float d = 0.0f;
        // Shapes that `signedDistance` cannot measure pass here; a compound is tested later, part
        // by part, once a hit names the part.
        return !(signedDistance(*o->getCollisionShape(), o->getWorldTransform(), m_convexFromWorld, d) && d < startRadius);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A motion of (0, -1, 0) against a floor with normal (0, 1, 0) gives -1, so the hit
        // counts. A normal at right angles to the motion gives 0 and is skipped too.
        if (skipLeaving && n.dot(motion) >= 0.0f) return m_closestHitFraction;
        int hitPart = partOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        // For a part of -1 `partNear` is false, so hits on plain objects go through;
        // `needsCollision` has tested those already.
        if (startRadius > 0.0f && partNear(r.m_hitCollisionObject, hitPart, m_convexFromWorld, startRadius, false))
            return m_closestHitFraction;
        part = hitPart;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// A convex shape's sweep, pruned as rays are (see `RayQuery`): the shapes that can still be
// met first are swept in the order of a bound on their hit, with Bullet's own cast and its
// rule for ties. Triangle meshes keep a tie rule of their own: with one among the shapes met,
// Bullet walks them all itself.
class SweepQuery {
public:
    SweepQuery(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               const PhysicsWorld::Filter* filter, float startRadius, bool skipLeaving)
        : shape_(shape), from_(from), to_(to), filter_(filter), startRadius_(startRadius), skipLeaving_(skipLeaving) {
        btVector3 lo, hi;
        // The upper corner alone serves as the half size, which holds because spheres and capsules
        // are centred on their origin.
        shape.getAabb(btTransform::getIdentity(), lo, hi);
        reach_ = hi;
    }

    // As it stands by default, with a null object and a fraction of 1, it means that nothing was
    // met.
    struct Result {
        const btCollisionObject* object = nullptr;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 0, 0};
        float fraction = 1.0f;
        int part = -1;
    };

    Result run(btCollisionWorld& world) {
        Gather gather(*this);
        world.convexSweepTest(&shape_, from_, to_, gather);
        if (candidates_.metMesh()) return walkAll(world);
        Result best;
        int bestOrder = -1;
        const btVector3 motion = to_.getOrigin() - from_.getOrigin();
        for (const CastCandidate& c : candidates_.byBound()) {
            // Bounds come in rising order, so the first one beyond the best hit ends the search.
            // With a best of 0.4, a bound of 0.4 is still cast, as it may tie, and 0.45 stops the
            // loop.
            if (c.bound > best.fraction) break;
            // A new callback for each candidate: a shared one would carry over the closest
            // fraction, so a skipped hit could hide a valid one farther on, and ties would never
            // reach the order test below.
            btCollisionWorld::ClosestConvexResultCallback hit(from_.getOrigin(), to_.getOrigin());
            btCollisionWorld::objectQuerySingle(&shape_, from_, to_, const_cast<btCollisionObject*>(c.object), c.shape,
                                                c.transform, hit, 0.0f);
            if (!hit.hasHit()) continue;
            if (skipLeaving_ && hit.m_hitNormalWorld.dot(motion) >= 0.0f) continue;
            if (startRadius_ > 0.0f && partNear(c.object, c.part, from_.getOrigin(), startRadius_, false)) continue;
            // On equal fractions the lower order wins, so the result does not depend on how the
            // bounds happened to sort.
            if (hit.m_closestHitFraction < best.fraction ||
                (hit.m_closestHitFraction == best.fraction && c.order < bestOrder)) {
                best = Result{c.object, hit.m_hitPointWorld, hit.m_hitNormalWorld, hit.m_closestHitFraction, c.part};
                bestOrder = c.order;
            }
        }
        return best;
    }

private:
    // Collects candidates as a side effect of the filter call. As `needsCollision` returns false
    // each time, Bullet casts nothing in this pass, and `addSingleResult` exists only because the
    // base class requires it.
    struct Gather : btCollisionWorld::ConvexResultCallback {
        SweepQuery& query;
        explicit Gather(SweepQuery& q) : query(q) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!query.accepts(proxy)) return false;
            query.candidates_.add(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override { return 1.0f; }
    };

    // The same test as `SweepCallback::needsCollision`; change both together, or a sweep would
    // treat objects differently once a mesh is near.
    bool accepts(btBroadphaseProxy* proxy) const {
        if (!queryAccepts(proxy, filter_)) return false;
        if (startRadius_ <= 0.0f) return true;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        float d = 0.0f;
        return !(signedDistance(*o->getCollisionShape(), o->getWorldTransform(), from_.getOrigin(), d) &&
                 d < startRadius_);
    }

    // Lets the candidate list call the private `bound` and `walkTree`.
    friend class CastCandidates<SweepQuery>;

    // Must never exceed the fraction of the real hit, or `run` would stop before reaching a nearer
    // shape.
    float bound(const btCollisionShape& shape, const btTransform& transform) const {
        return sweepEntryBound(shape, transform, from_.getOrigin(), to_.getOrigin(), reach_, kCastBoundPad);
    }

    // The parts whose bounds meet the box round the whole sweep, in the compound's frame.
    template <class Parts>
    void walkTree(const btDbvt& tree, const btTransform& world, Parts& parts) const {
        // The two end boxes are merged into one: x from -1 to 1 at the start and 4 to 6 at the end
        // give -1 to 6.
        btVector3 fromLo, fromHi, toLo, toHi;
        shape_.getAabb(world.inverse() * from_, fromLo, fromHi);
        shape_.getAabb(world.inverse() * to_, toLo, toHi);
        fromLo.setMin(toLo);
        fromHi.setMax(toHi);
        const ATTRIBUTE_ALIGNED16(btDbvtVolume) bounds = btDbvtVolume::FromMM(fromLo, fromHi);
        tree.collideTV(tree.m_root, bounds, parts);
    }

    Result walkAll(btCollisionWorld& world) const {
        SweepCallback cb(from_.getOrigin(), to_.getOrigin(), filter_, startRadius_, skipLeaving_);
        world.convexSweepTest(&shape_, from_, to_, cb);
        if (!cb.hasHit()) return {};
        return Result{cb.m_hitCollisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction, cb.part};
    }

    // The shape and the filter are not copied, so both must outlive the query; the transforms are
    // copies.
    const btConvexShape& shape_;
    btTransform from_, to_;
    const PhysicsWorld::Filter* filter_;
    float startRadius_;
    bool skipLeaving_;
    btVector3 reach_;
    // Built before the constructor's body sets `reach_`, so nothing may ask for a bound during its
    // construction.
    CastCandidates<SweepQuery> candidates_{*this};
};

} // namespace eng::physics
