#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

namespace eng {

class NavMesh;

/// How one crowd agent moves.
struct CrowdAgentParams {
    float radius = 0.4f;
    float height = 1.8f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
};

/// Agents walking over a navigation mesh (DetourCrowd): each steers along its path,
/// avoids the others and keeps to the mesh. Agents are named by the id `add` returns.
/// The crowd owns their positions: `warp` is the only way to put one elsewhere.
class NavCrowd {
public:
    NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// A new agent at the mesh point nearest a position; -1 when the crowd is full or
    /// there is no mesh nearby.
    int add(const glm::vec3& position, const CrowdAgentParams& params);
    void remove(int id);
    void setParams(int id, const CrowdAgentParams& params);
    /// Puts an agent at the mesh point nearest a position, standing still and without a target
    /// (it stays where it was when there is no mesh nearby). Returns the agent's id from now on,
    /// -1 if it was lost.
    int warp(int id, const glm::vec3& position);

    /// Walks towards the mesh point nearest a target; false when there is none.
    bool setTarget(int id, const glm::vec3& target);
    /// Drops the target and brakes to a halt.
    void stop(int id);

    glm::vec3 position(int id) const;
    glm::vec3 velocity(int id) const;
    /// Has a target it walks to (or is still looking for a way there).
    bool hasTarget(int id) const;
    /// The length of the walk left along its path (straight to the target past the corners it sees).
    float remainingDistance(int id) const;

    void update(float dt);
    int agentCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
