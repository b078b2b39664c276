#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/DebugLine.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

class Collider;
class Engine;
class GameObject;
class PhysicsWorld;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;
struct ControllerRecord;
struct PhysicsRecord;
struct StaticBodyRecord;
struct WorldHit;

/// The physics of the running scene: colliders, trigger volumes, rigid bodies and character
/// controllers, stepped at the fixed rate after the components' fixedUpdate.
///
/// At load the static pieces' box colliders (see `StaticPieces`) are merged into a few static
/// compounds that are never synced again; queries that meet them report the collider hit as
/// before. (The navigation bake still reads their colliders one by one, in the scene's order:
/// Recast's result depends on the order of its triangles.) Each step, the other static and kinematic colliders follow their objects, bodies write their
/// placement back to theirs, and then the trigger volumes report `onTriggerEnter` /
/// `onTriggerExit` (once each per pair of colliders, to the components of both objects) and
/// bodies and controllers report `onContact` when they begin to touch a solid (to both).
/// Switching off, hiding or destroying a collider inside a volume reports its exit at once.
/// Objects of one hierarchy branch never collide with their own colliders.
///
/// Reach it with `engine().subsystem<PhysicsSystem>()` (null in engines built without it).
class PhysicsSystem : public Subsystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    /// The first solid collider or character controller on a ray. Trigger volumes never answer,
    /// nor do colliders that contain the origin. Without a length limit the ray reaches 10 km.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity);
    /// The first solid met by a sphere moved along a direction, ignoring triggers and what
    /// the sphere overlaps where it starts (the caster's own capsule).
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance);

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    /// Outlines of every collider, for the debug view.
    void debugLines(std::vector<DebugLine>& out);
    /// Collision objects in the world (colliders and controllers), for tests and benchmarks.
    std::size_t objectCount() const;

    // Called by the components while they run.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    Rigidbody* bodyOf(const Collider& collider) const;
    static bool isRegistered(const Rigidbody& body);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    glm::vec3 bodyVelocity(const Rigidbody& body) const;
    void setBodyVelocity(Rigidbody& body, const glm::vec3& velocity);
    glm::vec3 bodyAngularVelocity(const Rigidbody& body) const;
    /// A force for the next step, or an impulse now (at a world point, or at the centre when null).
    void pushBody(Rigidbody& body, const glm::vec3& amount, bool impulse, const glm::vec3* worldPoint);
    void addController(CharacterController& controller);
    void removeController(CharacterController& controller);
    CollisionFlags moveController(CharacterController& controller, const glm::vec3& displacement);

    void sceneUnloading(Scene& scene) override;
    void sceneLoaded(Scene& scene) override;
    void input(Engine& engine) override;
    void fixedStep(float dt) override;

private:
    Engine& engine_;
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ControllerRecord>> controllers_;
    std::vector<std::unique_ptr<StaticBodyRecord>> statics_;
    int delivering_ = 0;        // events are being delivered: removed records stay until it ends
    bool unloading_ = false;    // the scene is going away: no exits are reported
    bool syncedThisStep_ = false;
    struct LastRay {
        std::uint64_t revision = ~std::uint64_t(0);
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f};
        float reach = 0.0f;
        std::optional<RaycastHit> hit;
    };
    LastRay lastRay_;

    void syncIfStale();
    void syncColliders();
    void syncBodies();
    void writeBackBodies();
    void deliverStepEvents();
    void deliverExits(PhysicsRecord& removed, const std::vector<std::uintptr_t>& partners);
    void deliverContact(PhysicsRecord& a, PhysicsRecord& b, const glm::vec3& point, const glm::vec3& normalOnB);
    /// Picks the collider a body's object moves and files the colliders below it under it.
    void refreshBody(GameObject& object);
    void applyKind(ColliderRecord& record);
    void placeController(ControllerRecord& record);
    /// Takes a record's object out of the world; returns the volumes it was in.
    std::vector<std::uintptr_t> retire(PhysicsRecord& record);
    void freeDeadRecords();
    /// Merges the scene's static box colliders into a compound per grid cell.
    void mergeStatics(Scene& scene);
    /// Puts a merged body in the world afresh with the parts it has left.
    void rebuildStatic(StaticBodyRecord& record);
    /// Takes a collider out of its merged body (switched off, hidden or destroyed).
    void unmerge(Collider& collider);
    void dropStatics();
    std::optional<RaycastHit> toHit(const std::optional<WorldHit>& hit) const;
};

/// Adds the physics subsystem to an engine.
PhysicsSystem& installPhysics(Engine& engine);

} // namespace eng
