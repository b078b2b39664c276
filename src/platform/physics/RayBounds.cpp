/*
 * Clips a query's segment against a padded box around a shape and returns the fraction where it
 * enters. Both bounds share one slab test and differ in the box they hand it.
 */
#include "platform/physics/RayBounds.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace eng {

namespace {

// Where the segment a-b enters the box [lo, hi], as a fraction, or kRayMisses.
float slabEntry(const btVector3& a, const btVector3& b, const btVector3& lo, const btVector3& hi) {
    float enter = 0.0f, leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = b[i] - a[i];
        // Nearly parallel to these faces, so no division: the start alone decides, and lying on a
        // face counts as inside.
        if (std::fabs(d) < 1e-12f) {
            if (a[i] < lo[i] || a[i] > hi[i]) return kRayMisses;
            continue;
        }
        float t0 = (lo[i] - a[i]) / d, t1 = (hi[i] - a[i]) / d;
        // With a=5, b=-5 and slab -1 to 1, t0=0.6 and t1=0.4; swapped, entry is 0.4.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Starting from 0 and 1, this also rejects boxes wholly behind the start or past the end.
        if (enter > leave) return kRayMisses;
    }
    return enter;
}

} // namespace

float rayEntryBound(const btCollisionShape& shape, const btTransform& transform, const btVector3& from,
                    const btVector3& to, float pad) {
    const btVector3 grow(pad, pad, pad);
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Working in the box's frame keeps a rotated box's bound tight; a rigid transform leaves
        // fractions unchanged.
        const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin() + grow;
        return slabEntry(transform.invXform(from), transform.invXform(to), -h, h);
    }
    btVector3 lo, hi;
    shape.getAabb(transform, lo, hi);
    return slabEntry(from, to, lo - grow, hi + grow);
}

float sweepEntryBound(const btCollisionShape& shape, const btTransform& transform, const btVector3& from,
                      const btVector3& to, const btVector3& reach, float pad) {
    // Growing the target by the mover's half size lets its centre be tested as a point.
    const btVector3 grow = reach + btVector3(pad, pad, pad);
    btVector3 lo, hi;
    shape.getAabb(transform, lo, hi);
    return slabEntry(from, to, lo - grow, hi + grow);
}

} // namespace eng
