#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/DebugLine.h"
#include "platform/physics/ShapeDesc.h"

namespace eng {

/// How a collision object takes part in the simulation.
enum class BodyKind {
    Static,     ///< solid, moved only by setPose (walls, doors)
    Trigger,    ///< a volume that reports overlaps and never blocks or answers a query
    Dynamic,    ///< moved by the simulation
    Kinematic,  ///< solid, moved by setPose, pushes dynamic bodies
    Character,  ///< a character controller's capsule, moved by setPose
};

/// A world placement without scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Mass and damping of a dynamic body.
struct BodyParams {
    float mass = 1.0f;
    bool useGravity = true;
    float linearDamping = 0.0f;   ///< fraction of velocity lost per second, 0 to 1
    float angularDamping = 0.05f;
};

/// The first thing a query met.
struct WorldHit {
    std::uint32_t handle = 0;
    std::uintptr_t user = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  ///< surface normal at the point, towards the query
    float distance = 0.0f;   ///< along the query's direction
    int part = -1;           ///< the part hit of a static compound, else -1
};

/// One shape of a static compound, placed in the world.
struct StaticPart {
    ShapeDesc shape;
    Pose pose;
};

/// Two objects that began or stopped overlapping (triggers) or touching (solids) in a step.
struct PairEvent {
    std::uintptr_t a = 0;
    std::uintptr_t b = 0;
    glm::vec3 point{0.0f};     ///< contacts only
    glm::vec3 normalOnB{0.0f}; ///< contacts only: points from b towards a
};

/// What the last step changed.
struct StepEvents {
    std::vector<PairEvent> triggerEnters;
    std::vector<PairEvent> triggerExits;
    std::vector<PairEvent> contacts;  ///< touches that began in this step
};

/// A penetration of a solid, as the depth to move out along a direction.
struct Penetration {
    std::uintptr_t user = 0;
    glm::vec3 direction{0.0f};  ///< unit direction that moves the object out
    float depth = 0.0f;
};

/// The collision world: solid objects, trigger volumes, bodies and character capsules,
/// stepped at a fixed rate, with rays, sweeps and overlap tests. Each object carries a user
/// value returned by events and queries, and an owner key: objects with the same key never
/// collide or overlap with each other (the colliders of one game object).
class PhysicsWorld {
public:
    using Handle = std::uint32_t;  ///< 0 is no object
    /// Extra test for a query: false skips the object with this user value.
    using Filter = std::function<bool(std::uintptr_t user)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Handle add(const ShapeDesc& shape, BodyKind kind, const Pose& pose, std::uintptr_t user, std::uint64_t owner,
               const BodyParams& params = {});
    /// A static object made of many shapes (merged walls and floors): one collision object that
    /// queries meet part by part, as if each shape stood alone (a part that contains a ray's
    /// start, or overlaps a sphere cast's start, is passed through); hits name the part.
    Handle addStaticCompound(const std::vector<StaticPart>& parts, std::uintptr_t user, std::uint64_t owner);
    /// Removes an object; returns the users it was overlapping as trigger pairs (their exits),
    /// which no later step reports.
    std::vector<std::uintptr_t> remove(Handle handle);
    bool contains(Handle handle) const;
    std::size_t objectCount() const;

    BodyKind kind(Handle handle) const;
    /// Switches an object between kinds, keeping its overlaps (no exit and enter follow).
    void setKind(Handle handle, BodyKind kind, const BodyParams& params = {});
    void setShape(Handle handle, const ShapeDesc& shape);
    /// Moves an object to another owner (its pairs are found afresh at the next step).
    void setOwner(Handle handle, std::uint64_t owner);
    void setBodyParams(Handle handle, const BodyParams& params);

    /// Moves an object; a dynamic body is teleported and keeps its velocity.
    void setPose(Handle handle, const Pose& pose);
    Pose pose(Handle handle) const;

    glm::vec3 linearVelocity(Handle handle) const;
    void setLinearVelocity(Handle handle, const glm::vec3& velocity);
    glm::vec3 angularVelocity(Handle handle) const;
    /// A force acting during the next step only.
    void addForce(Handle handle, const glm::vec3& force);
    /// An instant change of momentum at a world point.
    void addImpulse(Handle handle, const glm::vec3& impulse, const glm::vec3& worldPoint);
    void addImpulse(Handle handle, const glm::vec3& impulse);

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    /// Advances by one fixed step and collects the overlaps and touches that began or ended.
    void step(float dt);
    const StepEvents& events() const { return events_; }

    /// The first solid object on a ray; objects that contain the origin are passed through.
    std::optional<WorldHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const Filter& filter = {}) const;
    /// The first solid object met by a moving sphere; objects it overlaps at the start are ignored.
    std::optional<WorldHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, const Filter& filter = {}) const;
    /// The first solid object met by an upright capsule moved from one centre to another.
    /// Surfaces the capsule is already leaving (normal along the motion) are ignored.
    std::optional<WorldHit> capsuleCast(const glm::vec3& from, const glm::vec3& to, float radius, float height,
                                        const Filter& filter = {}) const;
    /// How an upright capsule at a centre sinks into solid objects.
    std::vector<Penetration> capsulePenetrations(const glm::vec3& center, float radius, float height,
                                                 const Filter& filter = {}) const;

    /// Counts the changes to what queries meet (objects added, removed, moved, reshaped, a
    /// step): between two equal counts the same query gives the same answer.
    std::uint64_t revision() const { return revision_; }

    /// Outlines of every object, for the debug view.
    void debugLines(std::vector<DebugLine>& out) const;
    /// Forgets cached triangle meshes that no object uses any more.
    void releaseUnusedMeshes();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    StepEvents events_;
    std::uint64_t revision_ = 0;
};

} // namespace eng
