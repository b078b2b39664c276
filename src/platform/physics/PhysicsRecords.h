#pragma once

// What the physics subsystem keeps for each registered component (physics sources only).

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TransformSnapshot.h"

namespace eng {

class BoxCollider;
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
    const BoxCollider* box = nullptr;  ///< the collider, when it is a box
    glm::vec3 boxSize{0.0f};     ///< the box's size when `shape` was made
    bool markedStatic = false;   ///< its object or a parent is marked static: it never moves
    bool settled = false;        ///< placed after the load; a static object's collider stays so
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
