/*
 * Forwards an agent's movement calls to the engine's NavigationSystem, which does the actual work.
 * The component keeps only its settings and a record_ pointer, which starts null and is open to
 * NavigationSystem as a friend. Enabling adds the agent to the system and disabling removes it.
 * Until both the system and the record exist, commands do nothing or return false and queries
 * return a neutral value.
 */
#include "platform/nav/NavAgent.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationSystem.h"

namespace eng {

bool NavAgent::setDestination(const glm::vec3& target) {
    // Cleared before anything can fail, so the agent is no longer stopped even when this returns
    // false.
    isStopped = false;
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ && nav->setDestination(*this, target);
}

glm::vec3 NavAgent::destination() const {
    auto* nav = engine().subsystem<NavigationSystem>();
    // Without a record the object's own position stands in, so a caller measuring the way left
    // gets zero.
    return nav && record_ ? nav->destinationOf(*this) : transform().position();
}

void NavAgent::resetPath() {
    if (auto* nav = engine().subsystem<NavigationSystem>(); nav && record_) nav->resetPath(*this);
}

bool NavAgent::warp(const glm::vec3& position) {
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ && nav->warp(*this, position);
}

glm::vec3 NavAgent::velocity() const {
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ ? nav->velocityOf(*this) : glm::vec3(0.0f);
}

float NavAgent::remainingDistance() const {
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ ? nav->remainingDistanceOf(*this) : 0.0f;
}

bool NavAgent::hasPath() const {
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ && nav->hasPath(*this);
}

bool NavAgent::isOnNavMesh() const {
    auto* nav = engine().subsystem<NavigationSystem>();
    return nav && record_ && nav->isOnMesh(*this);
}

void NavAgent::onEnable() {
    // No test of record_ here, unlike in the other calls: an agent being added need not have one
    // yet.
    if (auto* nav = engine().subsystem<NavigationSystem>()) nav->addAgent(*this);
}

void NavAgent::onDisable() {
    if (auto* nav = engine().subsystem<NavigationSystem>()) nav->removeAgent(*this);
}

ENG_REGISTER_COMPONENT(NavAgent, field("speed", &NavAgent::speed), field("acceleration", &NavAgent::acceleration),
                       field("angularSpeed", &NavAgent::angularSpeed),
                       field("stoppingDistance", &NavAgent::stoppingDistance), field("radius", &NavAgent::radius),
                       field("height", &NavAgent::height), field("baseOffset", &NavAgent::baseOffset))

} // namespace eng
