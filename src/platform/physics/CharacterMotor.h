#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace eng {

/// A solid that a character's move ran into.
struct MotorHit {
    std::uintptr_t user = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

/// What one move did: where it touched, how far it went and what it ran into.
struct MotorMove {
    bool below = false;   ///< stands on walkable ground
    bool sides = false;   ///< ran into a wall or a slope too steep to walk
    bool above = false;   ///< hit a ceiling while rising
    glm::vec3 displacement{0.0f};
    std::vector<MotorHit> hits;
};

/// The shape and limits of a walking capsule, in world units.
struct MotorSettings {
    float radius = 0.5f;
    float height = 2.0f;       ///< caps included
    float stepOffset = 0.3f;   ///< the highest ledge climbed without jumping
    float slopeLimit = 45.0f;  ///< degrees; steeper ground is a wall
};

/// Collide-and-slide for an upright capsule in a physics world: rise (and step up), slide
/// sideways along what it meets, then come down onto the ground. The capsule keeps a thin
/// skin away from surfaces and is pushed out of solids it was left inside.
/// The world object of the capsule (a Character) is made and removed by the caller.
class CharacterMotor {
public:
    CharacterMotor(PhysicsWorld& world, PhysicsWorld::Handle capsule, std::uintptr_t user, const MotorSettings& settings,
                   const glm::vec3& center);

    /// Moves by a displacement; `filter` may leave out more objects (the character's own colliders).
    MotorMove move(const glm::vec3& displacement, const PhysicsWorld::Filter& filter = {});

    const glm::vec3& center() const { return center_; }
    /// Puts the capsule at a centre without sweeping.
    void setCenter(const glm::vec3& center);
    const MotorSettings& settings() const { return settings_; }
    /// New size or limits; the capsule's centre stays.
    void setSettings(const MotorSettings& settings);
    bool grounded() const { return grounded_; }

private:
    struct Pass {
        glm::vec3 end{0.0f};
        bool below = false, sides = false, above = false, landedSteep = false;
        float landedAt = -1e30f;  // height of the ground met on the way down
        std::vector<MotorHit> hits;
    };

    PhysicsWorld& world_;
    PhysicsWorld::Handle capsule_;
    std::uintptr_t user_;
    MotorSettings settings_;
    glm::vec3 center_;
    bool grounded_ = false;
    const PhysicsWorld::Filter* extraFilter_ = nullptr;
    PhysicsWorld::Filter filter_;

    Pass run(const glm::vec3& horizontal, float up, float down, float step) const;
    float sweep(glm::vec3& position, const glm::vec3& motion, std::optional<WorldHit>& hit) const;
    bool walkable(const WorldHit& hit, const glm::vec3& center) const;
    bool onEdge(const WorldHit& hit, const glm::vec3& dir) const;
    void depenetrate();
    float minWalkableNormalY() const;
};

} // namespace eng
