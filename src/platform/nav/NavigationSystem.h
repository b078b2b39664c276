#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/DebugLine.h"
#include "platform/core/Subsystem.h"
#include "platform/nav/NavSettings.h"

namespace eng {

class Engine;
class NavAgent;
class NavCrowd;
class NavMesh;
struct AgentRecord;

/// The navigation of the running scene. At scene load, if the scene has agents or
/// "navigation" settings, it takes the navigation mesh of the scene's static solid colliders
/// with the scene's agent settings ("settings": {"navigation": {"agentRadius": 0.4,
/// "agentHeight": 1.8, "agentClimb": 0.4, "agentSlope": 45, "cellSize": 0.2, "cellHeight": 0.1}}),
/// leaving out what `NavExclude` marks: the mesh of the last load when the same scene comes
/// back with the same geometry (a reload after a game over), else the bake tool's file when it
/// was baked from this geometry (`NavBake`), else it bakes the mesh now and says in the same
/// line why the file did not serve. It logs one line with the polygon count and bounds. Each
/// frame (late, on scaled time) it moves the `NavAgent`s over it.
///
/// Reach it with `engine().subsystem<NavigationSystem>()` (null in engines built without it).
class NavigationSystem : public Subsystem {
public:
    explicit NavigationSystem(Engine& engine);
    ~NavigationSystem() override;

    /// The mesh of the running scene, or null when none was baked.
    const NavMesh* mesh() const { return mesh_.get(); }
    /// The `NavBake::key` of what the mesh was made from (the bake tool stores it with the mesh).
    std::uint64_t meshKey() const { return meshKey_; }
    const NavSettings& settings() const { return settings_; }
    /// The closest point of the mesh at most `maxDistance` away, or nullopt.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float maxDistance = 100.0f) const;
    /// The corners of the shortest walk between two points (empty without a mesh or a way).
    std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to) const;
    /// The mesh's polygon edges, for the debug view.
    void debugLines(std::vector<DebugLine>& out) const;

    // Called by the agents while they run.
    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);
    bool setDestination(NavAgent& agent, const glm::vec3& target);
    glm::vec3 destinationOf(const NavAgent& agent) const;
    void resetPath(NavAgent& agent);
    bool warp(NavAgent& agent, const glm::vec3& position);
    glm::vec3 velocityOf(const NavAgent& agent) const;
    float remainingDistanceOf(const NavAgent& agent) const;
    bool hasPath(const NavAgent& agent) const;
    bool isOnMesh(const NavAgent& agent) const;

    void sceneUnloading(Scene& scene) override;
    void sceneLoaded(Scene& scene) override;
    void lateUpdate(float dt) override;

private:
    Engine& engine_;
    NavSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::uint64_t meshKey_ = 0;
    std::unique_ptr<NavMesh> kept_;  // the last scene's mesh, while the next one loads
    std::string keptScene_;
    std::uint64_t keptKey_ = 0;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<std::unique_ptr<AgentRecord>> agents_;

    /// Takes the scene's mesh from the last load, the bake tool's file or a bake now.
    void obtainMesh(Scene& scene);
    void spawn(AgentRecord& record);
    void request(AgentRecord& record);
    void follow(AgentRecord& record, float dt);
    void place(AgentRecord& record);
};

/// Adds the navigation subsystem to an engine.
NavigationSystem& installNavigation(Engine& engine);

} // namespace eng
