/*
 * Wraps a Detour crowd so that callers deal in ids and points instead of polygon references.
 * Points handed to add, warp and setTarget are first snapped to the mesh, and agents then move
 * when update is called. Every call that takes an id goes through Impl::agent, so an id that is
 * out of range or no longer active is ignored or answered with a neutral value. The crowd refers
 * to the mesh without owning it, so the NavMesh must outlive it.
 */
#include "platform/nav/NavCrowd.h"

#include <cstring>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/nav/NavMeshNative.h"

namespace eng {

namespace {

glm::vec3 vec(const float* v) { return {v[0], v[1], v[2]}; }

dtCrowdAgentParams toDetour(const CrowdAgentParams& p) {
    dtCrowdAgentParams d;
    // Zeroes the fields not set below, such as the query filter index and the user pointer.
    std::memset(&d, 0, sizeof(d));
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.maxAcceleration;
    d.maxSpeed = p.maxSpeed;
    // Both ranges grow with the agent: a radius of 0.4 looks for neighbours within 4.8 and
    // optimizes its path within 12.
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // The avoidance slot that the constructor fills with its own settings; the two numbers must
    // change together.
    d.obstacleAvoidanceType = 3;
    d.separationWeight = 2.0f;
    return d;
}

} // namespace

struct NavCrowd::Impl {
    const NavMesh::Impl& mesh;
    dtCrowd* crowd = nullptr;
    int agents = 0;

    explicit Impl(const NavMesh::Impl& m) : mesh(m) {}
    ~Impl() { dtFreeCrowd(crowd); }

    // Null for an id out of range and for a free slot. Detour keeps the slots of removed agents,
    // so the active flag has to be tested too.
    const dtCrowdAgent* agent(int id) const {
        const dtCrowdAgent* a = crowd->getAgent(id);
        return a && a->active ? a : nullptr;
    }
    // Agents and targets far from the mesh make the crowd misbehave: always snap them.
    dtPolyRef snap(const glm::vec3& p, float* onMesh) const {
        // Detour derives these extents from the largest agent radius: 0.5 gives 1, 0.75 and 1, so
        // the second search reaches 20, 7.5 and 20. The small box goes first because it is cheaper
        // and usually enough. A result of 0 means no polygon in either box, and onMesh must not be
        // used then.
        const float* ext = crowd->getQueryHalfExtents();
        if (dtPolyRef ref = mesh.nearest(&p.x, ext, onMesh)) return ref;
        const float wide[3] = {ext[0] * 20.0f, ext[1] * 10.0f, ext[2] * 20.0f};
        return mesh.nearest(&p.x, wide, onMesh);
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : impl_(std::make_unique<Impl>(*mesh.impl_)) {
    impl_->crowd = dtAllocCrowd();
    impl_->crowd->init(maxAgents, maxAgentRadius, mesh.impl_->mesh);
    dtObstacleAvoidanceParams avoidance;
    // Starts from the defaults that init put in slot 0, so this has to come after init; the lines
    // below change some of the values.
    std::memcpy(&avoidance, impl_->crowd->getObstacleAvoidanceParams(0), sizeof(avoidance));
    // High quality: adaptive sampling with more rings.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 3;
    avoidance.adaptiveDepth = 3;
    impl_->crowd->setObstacleAvoidanceParams(3, &avoidance);
}

NavCrowd::~NavCrowd() = default;

int NavCrowd::add(const glm::vec3& position, const CrowdAgentParams& params) {
    float on[3];
    if (!impl_->snap(position, on)) return -1;
    dtCrowdAgentParams p = toDetour(params);
    int id = impl_->crowd->addAgent(on, &p);
    // addAgent returns -1 when no slot is free, and then nothing is counted.
    if (id >= 0) ++impl_->agents;
    return id;
}

void NavCrowd::remove(int id) {
    // Also keeps a second removal of the same id from lowering the count twice.
    if (!impl_->agent(id)) return;
    impl_->crowd->removeAgent(id);
    --impl_->agents;
}

void NavCrowd::setParams(int id, const CrowdAgentParams& params) {
    if (!impl_->agent(id)) return;
    dtCrowdAgentParams p = toDetour(params);
    impl_->crowd->updateAgentParameters(id, &p);
}

int NavCrowd::warp(int id, const glm::vec3& position) {
    const dtCrowdAgent* a = impl_->agent(id);
    if (!a) return -1;
    float on[3];
    if (!impl_->snap(position, on)) return id;
    // The crowd owns positions: the agent leaves and comes back at the new point.
    dtCrowdAgentParams params = a->params;
    impl_->crowd->removeAgent(id);
    // addAgent takes the first free slot, so the id can change when a lower slot is free. Callers
    // must go on with the returned one.
    int again = impl_->crowd->addAgent(on, &params);
    if (again < 0) --impl_->agents;
    return again;
}

bool NavCrowd::setTarget(int id, const glm::vec3& target) {
    if (!impl_->agent(id)) return false;
    float on[3];
    dtPolyRef ref = impl_->snap(target, on);
    return ref && impl_->crowd->requestMoveTarget(id, ref, on);
}

void NavCrowd::stop(int id) {
    if (!impl_->agent(id)) return;
    // Dropping the target keeps the agent's speed; ask for none as well.
    impl_->crowd->resetMoveTarget(id);
    const float zero[3] = {0, 0, 0};
    // This puts the agent in the velocity state, which hasTarget does not count as a target.
    impl_->crowd->requestMoveVelocity(id, zero);
}

glm::vec3 NavCrowd::position(int id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    return a ? vec(a->npos) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::velocity(int id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    return a ? vec(a->vel) : glm::vec3(0.0f);
}

// A request still being worked out counts as a target; none, a failed one and the velocity state
// left by stop do not.
bool NavCrowd::hasTarget(int id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    return a && a->targetState != DT_CROWDAGENT_TARGET_NONE && a->targetState != DT_CROWDAGENT_TARGET_FAILED &&
           a->targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

float NavCrowd::remainingDistance(int id) const {
    const dtCrowdAgent* a = impl_->agent(id);
    if (!a || !hasTarget(id)) return 0.0f;
    // No finished path yet, so the straight line to the requested point serves as an estimate.
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return dtVdist(a->npos, a->targetPos);
    float total = 0.0f;
    const float* from = a->npos;
    // Adds up the legs from corner to corner: from (0,0,0) over (3,0,0) to (3,0,4) makes 3 + 4 =
    // 7.
    for (int i = 0; i < a->ncorners; ++i) {
        total += dtVdist(from, &a->cornerVerts[i * 3]);
        from = &a->cornerVerts[i * 3];
    }
    // Detour keeps just the next few corners. Unless the last one is flagged as the path's end,
    // the rest is added as a straight line, which can be shorter than the real walk. With no
    // corners, that line starts at the agent.
    bool reachesEnd = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd) total += dtVdist(from, a->corridor.getTarget());
    return total;
}

void NavCrowd::update(float dt) {
    // A zero or negative step, as in a paused game, leaves the crowd untouched.
    if (dt > 0.0f) impl_->crowd->update(dt, nullptr);
}

int NavCrowd::agentCount() const { return impl_->agents; }

} // namespace eng
