/*
 * Gives the running scene a navigation mesh and walks its agents over it. Loading a scene obtains
 * the mesh, builds a crowd on it and spawns the agents registered so far; unloading drops the
 * crowd but keeps the mesh for a possible reload. Each agent has a record that links it to its
 * crowd id and remembers its destination, so requests made without a crowd are taken up once there
 * is one. Each frame passes script changes to the crowd, advances it, then writes positions and
 * headings back to the objects.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <glm/gtc/constants.hpp>

#include "platform/core/BakedFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSceneGeometry.h"

namespace eng {

namespace {
// The capacity given to the crowd; an agent that gets no place in it stands still.
constexpr int kMaxAgents = 64;
// Arrival: within the stopping distance, or a few centimetres more the faster the agent goes.
constexpr float kArrivalSlack = 0.1f;
// At speed 3.5 the arrival distance is 0.1 + 0.02 * 3.5 = 0.17, unless the stopping distance is
// larger.
constexpr float kArrivalPerSpeed = 0.02f;
// A script moved the object if it is farther than this from where the agent put it.
constexpr float kMovedByScript = 0.01f;

// Raises values a scene or script may have set to zero or below to small usable minimums; a speed
// of 0 is allowed and holds the agent in place.
CrowdAgentParams paramsOf(const NavAgent& a) {
    return {std::max(a.radius, 0.05f), std::max(a.height, 0.1f), std::max(a.speed, 0.0f),
            std::max(a.acceleration, 0.01f)};
}

float arrivalDistance(const NavAgent& a) {
    return std::max(a.stoppingDistance, kArrivalSlack + kArrivalPerSpeed * a.speed);
}

// Exact comparison is enough, since both sides come from paramsOf() and differ only when a field
// of the agent was changed.
bool same(const CrowdAgentParams& a, const CrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxSpeed == b.maxSpeed &&
           a.maxAcceleration == b.maxAcceleration;
}

std::string point(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}
} // namespace

// The system's state for one agent, owned by agents_ and pointed to by the agent's record_. A
// destination outlives the crowd and a pause: walking says whether the crowd is pursuing it now,
// arrived that it was reached and must not be requested again by itself.
struct AgentRecord {
    NavAgent* agent = nullptr;
    int id = -1;                  // in the crowd; -1 while there is none
    CrowdAgentParams params;
    glm::vec3 destination{0.0f};
    bool hasDestination = false;
    bool walking = false;         // a target is requested in the crowd
    bool arrived = false;
    glm::vec3 placed{0.0f};       // where the agent last put its object
};

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {}

NavigationSystem::~NavigationSystem() = default;

// --- the mesh -------------------------------------------------------------------------------------

std::optional<glm::vec3> NavigationSystem::nearestPoint(const glm::vec3& p, float maxDistance) const {
    return mesh_ ? mesh_->nearestPoint(p, maxDistance) : std::nullopt;
}

std::vector<glm::vec3> NavigationSystem::findPath(const glm::vec3& from, const glm::vec3& to) const {
    return mesh_ ? mesh_->findPath(from, to) : std::vector<glm::vec3>{};
}

void NavigationSystem::debugLines(std::vector<DebugLine>& out) const {
    if (mesh_) mesh_->debugLines(out);
}

// The crowd was built on the mesh, so it goes before the mesh is put aside. Its ids die with it,
// hence the reset to -1, which lets spawn() add the agents to the next crowd.
void NavigationSystem::sceneUnloading(Scene& scene) {
    for (auto& r : agents_) r->id = -1;
    crowd_.reset();
    kept_ = std::move(mesh_);
    keptScene_ = scene.name();
    keptKey_ = meshKey_;
}

void NavigationSystem::sceneLoaded(Scene& scene) {
    std::string error;
    settings_ = NavSettings::fromJson(scene.settings().value("navigation", nlohmann::json()), error);
    if (!error.empty()) Log::warning("scene '" + scene.name() + "': " + error);
    // With neither agents nor settings no mesh is made, and an agent added later to such a scene
    // stays without one.
    if (agents_.empty() && !scene.settings().contains("navigation")) {
        kept_.reset();
        return;
    }
    obtainMesh(scene);
    kept_.reset();
    if (!mesh_) return;
    float maxRadius = settings_.agentRadius;
    for (auto& r : agents_) maxRadius = std::max(maxRadius, r->agent->radius);
    // The crowd is sized for the largest radius among the settings and the agents present now,
    // with half as much again to spare.
    crowd_ = std::make_unique<NavCrowd>(*mesh_, kMaxAgents, maxRadius * 1.5f);
    for (auto& r : agents_) spawn(*r);
}

// Tries the cheapest source first: the kept mesh, then the baked file, then a bake. The key is
// computed from the current geometry and settings before any of them, because it decides whether
// the first two still match. On failure mesh_ stays null and sceneLoaded() makes no crowd.
void NavigationSystem::obtainMesh(Scene& scene) {
    auto started = std::chrono::steady_clock::now();
    NavGeometry geometry = collectNavGeometry(scene);
    meshKey_ = NavBake::key(geometry, settings_);
    std::string how;
    std::string fallback;  // why the baked file did not serve
    // The key must match as well as the name, since the same scene can come back with other
    // geometry or settings.
    if (kept_ && keptScene_ == scene.name() && keptKey_ == meshKey_) {
        mesh_ = std::move(kept_);
        how = "kept from the last load";
    } else if (!engine_.config().useBaked) {
        std::string error;
        mesh_ = NavMeshBuilder::build(geometry, settings_, error);
        if (!mesh_) {
            Log::warning("navmesh for scene '" + scene.name() + "' not baked: " + error + "; its agents stand still");
            return;
        }
        how = "baked at load";
    } else {
        const auto file = engine_.resources().bakedPath(scene.name(), NavBake::kFile);
        BakedFile::Contents baked = BakedFile::read(file, NavBake::kKind, NavBake::kVersion, meshKey_);
        std::string error;
        if (baked.status == BakedFile::Status::Current) {
            mesh_ = NavMesh::fromData(std::move(baked.payload), error);
            // A current file whose data does not load is treated as broken. The reason is copied
            // into baked here because the build below reuses error.
            if (!mesh_) baked = {BakedFile::Status::Broken, {}, error};
        }
        if (mesh_) {
            how = "loaded from " + file.string();
        } else {
            fallback = "; baked file " + file.string() + " is " + BakedFile::describe(baked.status) +
                       (baked.status == BakedFile::Status::Missing ? "" : ": " + baked.reason);
            mesh_ = NavMeshBuilder::build(geometry, settings_, error);
            if (!mesh_) {
                Log::warning("navmesh for scene '" + scene.name() + "' not baked: " + error +
                             "; its agents stand still" + fallback);
                return;
            }
            how = "baked at load";
        }
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char took[32];
    std::snprintf(took, sizeof(took), " in %.1f ms", ms);
    std::string line = "navmesh '" + scene.name() + "': " + std::to_string(mesh_->polygonCount()) +
                       " polygons, bounds " + point(mesh_->boundsMin()) + " to " + point(mesh_->boundsMax()) + ", " +
                       how + took + fallback;
    // A bake that had to stand in for the file is logged as a warning, so that a stale or absent
    // file gets noticed.
    if (fallback.empty())
        Log::info(line);
    else
        Log::warning(line);
}

// --- agents -----------------------------------------------------------------------------------------

void NavigationSystem::addAgent(NavAgent& agent) {
    // Adding an agent twice has no effect.
    if (agent.record_) return;
    auto record = std::make_unique<AgentRecord>();
    record->agent = &agent;
    agent.record_ = record.get();
    agents_.push_back(std::move(record));
    // Does nothing before the crowd exists; sceneLoaded() then spawns the agent.
    spawn(*agent.record_);
}

void NavigationSystem::removeAgent(NavAgent& agent) {
    AgentRecord* r = agent.record_;
    if (!r) return;
    if (crowd_ && r->id >= 0) crowd_->remove(r->id);
    // Cleared before the erase, which destroys the record it points to.
    agent.record_ = nullptr;
    agents_.erase(std::find_if(agents_.begin(), agents_.end(), [r](const auto& p) { return p.get() == r; }));
}

// Puts an agent into the crowd at its feet, which lie baseOffset below the object's position, and
// moves the object onto the mesh. An agent that fails keeps id -1 and is skipped each frame; it is
// tried again only when a scene is loaded.
void NavigationSystem::spawn(AgentRecord& r) {
    if (!crowd_ || r.id >= 0) return;
    NavAgent& a = *r.agent;
    r.params = paramsOf(a);
    glm::vec3 feet = a.transform().position() - glm::vec3(0.0f, a.baseOffset, 0.0f);
    r.id = crowd_->add(feet, r.params);
    if (r.id < 0) {
        Log::warning("NavAgent on '" + a.gameObject().path() + "' at " + point(feet) +
                     " has no navigation mesh near it (or the crowd is full); it stands still");
        return;
    }
    r.walking = false;
    place(r);
    // Takes up a destination that was set before the agent had a place in the crowd.
    if (r.hasDestination && !a.isStopped && !r.arrived) request(r);
}

void NavigationSystem::request(AgentRecord& r) {
    r.arrived = false;
    r.walking = crowd_ && r.id >= 0 && crowd_->setTarget(r.id, r.destination);
}

// Snaps the target to the mesh and returns false, with the old destination kept, when no mesh
// point is near enough. Without a mesh the raw target is stored and true returned.
bool NavigationSystem::setDestination(NavAgent& agent, const glm::vec3& target) {
    AgentRecord& r = *agent.record_;
    glm::vec3 goal = target;
    if (mesh_) {
        auto onMesh = mesh_->nearestPoint(target);
        if (!onMesh) return false;
        goal = *onMesh;
    }
    // Scripts set the same destination every frame: keep the path already found.
    bool same = r.hasDestination && glm::length(goal - r.destination) < 0.01f;
    r.destination = goal;
    r.hasDestination = true;
    if (same && r.walking) return true;
    // An agent that has arrived stays put unless it is now more than 0.05 beyond its arrival
    // distance; then the same destination sends it walking again.
    if (same && r.arrived && remainingDistanceOf(agent) <= arrivalDistance(agent) + 0.05f) return true;
    // This also requests for a stopped agent, but lateUpdate() halts it before the crowd next
    // advances.
    if (crowd_ && r.id >= 0) request(r);
    return true;
}

glm::vec3 NavigationSystem::destinationOf(const NavAgent& agent) const {
    const AgentRecord& r = *agent.record_;
    return r.hasDestination ? r.destination : agent.transform().position();
}

void NavigationSystem::resetPath(NavAgent& agent) {
    AgentRecord& r = *agent.record_;
    r.hasDestination = false;
    r.walking = false;
    r.arrived = false;
    if (crowd_ && r.id >= 0) crowd_->stop(r.id);
}

bool NavigationSystem::warp(NavAgent& agent, const glm::vec3& position) {
    AgentRecord& r = *agent.record_;
    r.hasDestination = false;
    r.walking = false;
    r.arrived = false;
    if (!crowd_ || r.id < 0) return false;
    // Tested first, so that the crowd is not asked to move the agent to a place without mesh.
    if (!mesh_->nearestPoint(position - glm::vec3(0.0f, agent.baseOffset, 0.0f))) return false;
    // The crowd may hand back a different id, or a negative one if the agent lost its place.
    r.id = crowd_->warp(r.id, position - glm::vec3(0.0f, agent.baseOffset, 0.0f));
    if (r.id < 0) return false;
    place(r);
    return true;
}

glm::vec3 NavigationSystem::velocityOf(const NavAgent& agent) const {
    const AgentRecord& r = *agent.record_;
    return crowd_ && r.id >= 0 ? crowd_->velocity(r.id) : glm::vec3(0.0f);
}

// Along the crowd's path while walking, otherwise the straight line from the feet; 0 without a
// destination.
float NavigationSystem::remainingDistanceOf(const NavAgent& agent) const {
    const AgentRecord& r = *agent.record_;
    if (!r.hasDestination) return 0.0f;
    if (crowd_ && r.id >= 0 && r.walking) return crowd_->remainingDistance(r.id);
    glm::vec3 feet = agent.transform().position() - glm::vec3(0.0f, agent.baseOffset, 0.0f);
    return glm::length(r.destination - feet);
}

bool NavigationSystem::hasPath(const NavAgent& agent) const { return agent.record_->walking; }

bool NavigationSystem::isOnMesh(const NavAgent& agent) const { return crowd_ && agent.record_->id >= 0; }

// --- the frame ------------------------------------------------------------------------------------

void NavigationSystem::lateUpdate(float dt) {
    if (!crowd_) return;
    for (auto& r : agents_) {
        if (r->id < 0) continue;
        NavAgent& a = *r->agent;
        // The object is compared with where place() left it, so the crowd's own movement never
        // counts as a script's.
        if (glm::length(a.transform().position() - r->placed) > kMovedByScript) {
            // Moved by a script: go on from there towards the same destination.
            r->id = crowd_->warp(r->id, a.transform().position() - glm::vec3(0.0f, a.baseOffset, 0.0f));
            if (r->id < 0) continue;
            r->walking = false;
            r->arrived = false;
            if (r->hasDestination && !a.isStopped) request(*r);
        }
        // Agent fields can change at any time, so they are compared each frame and passed on only
        // when different.
        CrowdAgentParams params = paramsOf(a);
        if (!same(params, r->params)) {
            r->params = params;
            crowd_->setParams(r->id, params);
        }
        // Stopping drops the crowd's target but keeps the destination; once isStopped is cleared,
        // the branch below requests it again.
        if (a.isStopped && r->walking) {
            crowd_->stop(r->id);
            r->walking = false;
        } else if (!a.isStopped && !r->walking && r->hasDestination && !r->arrived) {
            request(*r);
        }
    }
    // Runs after all script changes are passed on and before any object is placed, so that
    // follow() reads this frame's positions.
    crowd_->update(dt);
    for (auto& r : agents_)
        if (r->id >= 0) follow(*r, dt);
}

void NavigationSystem::follow(AgentRecord& r, float dt) {
    NavAgent& a = *r.agent;
    if (r.walking && crowd_->remainingDistance(r.id) <= arrivalDistance(a)) {
        crowd_->stop(r.id);
        r.walking = false;
        // Keeps lateUpdate() from requesting the reached destination again next frame.
        r.arrived = true;
    }
    place(r);
    glm::vec3 v = crowd_->velocity(r.id);
    // Below 0.01 metres per second the direction is mostly noise, so the heading is left alone.
    if (v.x * v.x + v.z * v.z < 1e-4f) return;
    // Turn about the vertical towards where it walks, no faster than its turning speed.
    Transform& t = a.transform();
    glm::vec3 f = t.forward();
    float current = std::atan2(f.x, f.z);
    float wanted = std::atan2(v.x, v.z);
    // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
    float delta = std::remainder(wanted - current, glm::two_pi<float>());
    // At 120 degrees per second and a frame of 1/60 s the turn is at most 2 degrees.
    float maxTurn = glm::radians(std::max(a.angularSpeed, 0.0f)) * dt;
    float yaw = current + std::clamp(delta, -maxTurn, maxTurn);
    // Sets a pure yaw, so any tilt the object had is lost while it walks.
    t.setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavigationSystem::place(AgentRecord& r) {
    Transform& t = r.agent->transform();
    t.setPosition(crowd_->position(r.id) + glm::vec3(0.0f, r.agent->baseOffset, 0.0f));
    // Read back rather than reusing the value set, so that rounding in the transform is not taken
    // for a script's move.
    r.placed = t.position();
}

// The engine takes ownership; the reference is for the caller's use.
NavigationSystem& installNavigation(Engine& engine) {
    return engine.addSubsystem(std::make_unique<NavigationSystem>(engine));
}

} // namespace eng
