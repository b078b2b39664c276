#pragma once

// Bounds on where a ray can first meet a shape, for the physics sources only.

class btCollisionShape;
class btTransform;
class btVector3;

namespace eng {

/// Returned by `rayEntryBound` when the ray cannot meet the shape.
inline constexpr float kRayMisses = 2.0f;

/// A lower bound on the fraction of the segment `from`-`to` at which Bullet's ray test can
/// report a hit on a shape placed by `transform`: where the segment enters the shape's box
/// (its own box for a box, else its world bounds) grown by `pad` on every side, 0 when it starts
/// inside, or `kRayMisses` when it never enters. Bullet's ray against a convex shape stops
/// within a centimetre of the surface, never inside it, so a pad above that is a safe bound.
float rayEntryBound(const btCollisionShape& shape, const btTransform& transform, const btVector3& from,
                    const btVector3& to, float pad);

/// The same for a convex shape swept from `from` to `to` (its centre), `reach` being its half
/// size along each axis: where the moving shape's box first touches the other shape's world
/// bounds grown by `pad`. Bullet's sweep stops within a millimetre of the surface.
float sweepEntryBound(const btCollisionShape& shape, const btTransform& transform, const btVector3& from,
                      const btVector3& to, const btVector3& reach, float pad);

} // namespace eng
