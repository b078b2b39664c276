#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace eng {

struct AgentRecord;

/// Walks its object over the scene's navigation mesh (DetourCrowd) and turns it towards
/// where it goes. The object stands `baseOffset` above the mesh.
/// A destination off the mesh is replaced by the nearest point on it; setting a destination
/// makes the agent walk even after `isStopped` was set or after a `warp`. It stops within
/// `stoppingDistance` of its destination (or a few centimetres, more when fast).
/// A script may also move the object: the agent then goes on from there.
/// Scene fields: "speed" (3.5), "acceleration" (8), "angularSpeed" (120 degrees a second),
/// "stoppingDistance" (0), "radius" (0.4), "height" (1.8), "baseOffset" (0). Each may
/// change at run time.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.4f;
    float height = 1.8f;
    float baseOffset = 0.0f;
    /// Set: the agent brakes and stands; cleared: it walks on to its destination.
    bool isStopped = false;

    /// Walks to a point (clears `isStopped`); false when the mesh has no point near it.
    bool setDestination(const glm::vec3& target);
    /// The point it walks to (on the mesh), or where it stands when it has none.
    glm::vec3 destination() const;
    /// Forgets the destination; the agent brakes and stands.
    void resetPath();
    /// Puts the agent (and its object) at the mesh point nearest a position, standing and
    /// without a destination; false when the mesh has no point near it.
    bool warp(const glm::vec3& position);

    glm::vec3 velocity() const;
    /// Walking distance left to the destination (0 without one).
    float remainingDistance() const;
    /// Walking to a destination.
    bool hasPath() const;
    /// Placed on a navigation mesh.
    bool isOnNavMesh() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationSystem;
    AgentRecord* record_ = nullptr;
};

} // namespace eng
