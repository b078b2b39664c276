/*
 * Sets the running pose and speed at start, then waits for the shared BadEndDog1 flag before it
 * sends the agent off.
 */
#include "pursuers/FilmDog.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "state/VariblesGlobal.h"

FilmDog::FilmDog(float speed) : FilmPose({"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"}), speed_(speed) {}

void FilmDog::start() {
    agent_ = gameObject().getComponent<eng::NavAgent>();
    FindAnimator();
    SetSpeed(speed_);
    SetAnimate("isWalking2");
}

void FilmDog::update() {
    if (VariblesGlobal::BadEndDog1 != 1 || Action != 0) return;
    // Makes the order a single one, even if the master is not found; the target is his position at
    // that moment and is not updated afterwards.
    Action = 2;
    eng::GameObject* master = engine().find("GrandPa1");
    if (agent_ && master) agent_->setDestination(master->transform().position());
}

void FilmDog::SetSpeed(float speed) {
    if (agent_) agent_->speed = speed;
}
