#pragma once

// What the physics subsystem keeps for each registered component (physics sources only).

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TransformSnapshot.h"

namespace eng {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
struct BodyRecord;

/// A registered collider or controller: the world object's user value points at one.
struct PhysicsRecord {
    GameObject* object = nullptr;
    Collider* collider = nullptr;                ///< set for colliders
    CharacterController* controller = nullptr;   ///< set for controllers
    PhysicsWorld::Handle handle = 0;
    TransformSnapshot placed;  ///< the object's placement the world object was last given
    bool dead = false;         ///< removed; freed once no event is being delivered
    bool merged = false;       ///< a `StaticBodyRecord`
};

/// Static colliders merged into one compound: `object` and `collider` are its first part's,
/// and a query that names a part reports that part's.
struct StaticBodyRecord : PhysicsRecord {
    std::vector<Collider*> parts;
};

struct ColliderRecord : PhysicsRecord {
    ShapeDesc shape;
    glm::vec3 scale{1.0f};       ///< the object's world scale when `placed` was captured
    BodyKind kind = BodyKind::Static;
    std::uint64_t owner = 0;     ///< the object whose colliders it never meets
    BodyRecord* body = nullptr;  ///< the body that moves it
    Pose fromBody;               ///< where it sits relative to its body's object, while driven
    bool settled = false;        ///< a static object's collider, placed once after the load
};

struct BodyRecord {
    Rigidbody* component = nullptr;
    ColliderRecord* driven = nullptr;
    BodyParams params;
    bool kinematic = false;
    bool warned = false;  // said once that it has no collider to move
    bool dead = false;
};

/// Where a controller touched something during its moves, by what it touched.
struct Touch {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct ControllerRecord : PhysicsRecord {
    std::unique_ptr<CharacterMotor> motor;
    std::unordered_map<PhysicsRecord*, Touch> touching, touchedBefore;
};

} // namespace eng
