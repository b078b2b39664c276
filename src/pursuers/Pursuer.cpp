/*
 * Supplies the building blocks that a pursuer's own update strings together: sight, stun, freeze
 * and the phases of a catch. They communicate through State and the timers here and through
 * VariblesGlobal, so their order within a frame matters. A catch runs from LookForPlayer (into
 * state 3) through StepAttackingByHand (into state 4) to StepAfterCatchByHand, which frees the
 * player; PlayerHide stays 1 meanwhile, and that makes the sight test fail.
 */
#include "pursuers/Pursuer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Text.h"
#include "pursuers/CatchCamera.h"
#include "pursuers/MovePlayerToSpawn.h"
#include "state/VariblesGlobal.h"

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kAimHeight = 0.8f;
constexpr float kSightRange = 50.0f;
// How far past the aim point the sight ray reaches: more than the head's size.
constexpr float kBeyondHead = 1.0f;
constexpr float kCatchDistance = 2.0f;
constexpr float kStill = 0.01f;
constexpr float kStuckTime = 6.0f;

/// Unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
double AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const glm::dvec3 da(a), db(b);
    const double denominator = std::sqrt(glm::dot(da, da) * glm::dot(db, db));
    // A zero vector has no direction; the early answer avoids dividing by zero.
    if (denominator < 1e-15) return 0.0;
    // Rounding can push the quotient slightly past 1, for which acos would return NaN.
    const double cosine = std::clamp(glm::dot(da, db) / denominator, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / 3.14159265358979323846;
}

} // namespace

Pursuer::Pursuer(std::vector<std::string> bools, std::vector<std::string> walking, float angleSee, float stunTime,
                 float attackTime)
    : TimerAttack(attackTime), AngleSee(angleSee), bools_(std::move(bools)), walking_(std::move(walking)),
      stunTime_(stunTime) {}

void Pursuer::FindCommon() {
    Player = engine().find("FPSController");
    agent = gameObject().getComponent<eng::NavAgent>();
    animator = gameObject().getComponentInChildren<eng::Animator>(true);
    StepSound = gameObject().getComponent<eng::AudioSource>();
}

void Pursuer::TuneForMode(const ModeTuning& easy, const ModeTuning& heavy) {
    const ModeTuning* tuning = VariblesGlobal::GameMode == 3 ? &easy : VariblesGlobal::GameMode == 2 ? &heavy : nullptr;
    if (!tuning) return;
    AngleSee = tuning->angle;
    if (agent && tuning->speed) agent->speed = *tuning->speed;
}

void Pursuer::SetAnimate(const std::string& name) {
    // AnimT2 is empty until the first call, so the first pose is always applied.
    if (AnimT2 && *AnimT2 == name) return;
    AnimT2 = name;
    if (animator) {
        for (const std::string& b : bools_) animator->setBool(b, false);
        animator->setBool(name, true);
    }
    if (StepSound) {
        const bool walking = std::find(walking_.begin(), walking_.end(), name) != walking_.end();
        StepSound->volume = walking ? 1.0f : 0.0f;
    }
}

bool Pursuer::HeldByPause() {
    if (!VariblesGlobal::PauseGame) {
        // Forgetting the point here lets the next pause record a new one.
        heldAt_.reset();
        return false;
    }
    // Back to the same point every frame, so that the crowd's small pushes do not add up.
    if (!heldAt_) heldAt_ = Position();
    TeleporteT(*heldAt_);
    return true;
}

void Pursuer::TeleporteT(const glm::vec3& point) {
    if (agent) {
        agent->isStopped = true;
        agent->resetPath();
        agent->warp(point);
        agent->setDestination(point);
    }
    transform().setPosition(point);
}

bool Pursuer::SightTest(float nearDistance) const {
    if (!Player || VariblesGlobal::PlayerHide != 0 || VariblesGlobal::GameMode < 1) return false;
    auto* physics = engine().subsystem<eng::PhysicsSystem>();
    if (!physics) return false;

    // The cheap tests first: the ray is cast only when it decides.
    const glm::vec3 self = Position();
    const glm::vec3 player = PlayerPosition();
    const float distance = glm::distance(self, player);
    if (distance > kSightRange) return false;
    // With AngleSee at 130, a player 120 degrees off the forward direction passes at any range up
    // to 50, one at 140 degrees only within nearDistance.
    if (!(AngleBetween(transform().forward(), player - self) < AngleSee || distance <= nearDistance)) return false;

    const glm::vec3 eyes = self + glm::vec3(0.0f, kEyeHeight, 0.0f);
    // Both heights count from the objects' positions: on level ground the ray falls 0.9 between
    // the eyes and the aim point.
    const glm::vec3 toHead = player + glm::vec3(0.0f, kAimHeight, 0.0f) - eyes;
    const float length = glm::length(toHead);
    const glm::vec3 direction = length < 0.00001f ? glm::vec3(0.0f) : toHead / length;
    // The head sits on the aim point: it is the first thing on the ray before it ends, or the
    // sight fails; what lies beyond cannot change the answer.
    auto hit = physics->raycast(eyes, direction, length + kBeyondHead);
    return hit && hit->object && hit->object->compareTag("PlayerHead");
}

Pursuer::Sighting Pursuer::LookForPlayer(int& seeFlag, glm::vec3& target, float nearDistance) {
    // Nothing is touched when the test fails, so the flag and TimerSee survive for RecallSighting
    // to run down.
    if (!SightTest(nearDistance)) return Sighting::None;
    seeFlag = 1;
    TimerSee = 0.0f;
    TimerSearch = 0.0f;
    Sighting result = Sighting::Seen;
    // States 3 and 4 are excluded so that a catch in progress is not started again.
    if (DistanceTo(PlayerPosition()) <= kCatchDistance && State != 3 && State != 4) {
        State = 3;
        result = Sighting::CatchBegins;
    }
    target = PlayerPosition();
    return result;
}

void Pursuer::RecallSighting(int& seeFlag, glm::vec3& target, float hold) {
    if (seeFlag != 1) return;
    TimerSee += DeltaTime();
    // The frame of the last sighting already counts: with a hold of 1 and frames of 0.25 s the
    // timer goes 0.25, 0.5, 0.75, 1.0, 1.25, and the flag falls in the fourth frame without a
    // sighting.
    if (TimerSee > hold) {
        seeFlag = 0;
        target = PlayerPosition();
    }
}

bool Pursuer::WatchStuck(const glm::vec3& positionOld, const std::string& idlePose) {
    if (glm::distance(positionOld, Position()) >= kStill || State != 0) {
        TimerZastryala = 0.0f;
        return false;
    }
    SetAnimate(idlePose);
    TimerZastryala += DeltaTime();
    // The limit must be exceeded: with frames of 0.5 s the twelfth still frame reaches exactly 6.0
    // and returns false, the thirteenth returns true.
    if (TimerZastryala <= kStuckTime) return false;
    TimerZastryala = 0.0f;
    return true;
}

void Pursuer::StepStunned() {
    TeleporteT(Position());
    SetAnimate("die");
    TimerDie -= DeltaTime();
    if (TimerDie <= 0.0f) State = 0;
}

void Pursuer::HoldCaughtPlayer(CatchCamera& camera) {
    VariblesGlobal::PlayerHide = 1;
    VariblesGlobal::BankaEnergyTime = 0.0f;
    TeleporteT(Position());
    camera.Show();
}

bool Pursuer::StepAttackingByHand(CatchCamera& camera) {
    HoldCaughtPlayer(camera);
    SetAnimate("attack");
    TimerAttack -= DeltaTime();
    // From 1.0 with frames of 0.25 s, the first three calls end here and the fourth, at 0,
    // strikes.
    if (TimerAttack > 0.0f) return false;
    VariblesGlobal::SelectObject = "";
    VariblesGlobal::ActionDropDown = 1;
    VariblesGlobal::tCanvasBlood = 1;
    camera.KnockDown(VariblesGlobal::SpeedKick);
    // Rearmed here because LookForPlayer enters state 3 without setting the timer.
    TimerAttack = 1.0f;
    State = 4;
    PlaySound("sound/kickSound");
    PlaySound("sound/deadman");
    return true;
}

void Pursuer::StepAfterCatchByHand(CatchCamera& camera, const glm::vec3& home, int badEndNumber) {
    TimerAttackOfftime -= DeltaTime();
    if (TimerAttackOfftime > 0.0f) return;
    EndCatch(camera, 0);
    ReturnHome(home);
    // The number picks the film: the granny passes 0 and the grandpa 1, and each film's camera
    // script destroys its object on any other number.
    if (VariblesGlobal::GameMode == 2) {
        // Without a "badend" scene the engine logs it and play goes on.
        VariblesGlobal::BadEndNumber = badEndNumber;
        engine().loadScene("badend");
    }
}

void Pursuer::EndCatch(CatchCamera& camera, int nextState) {
    VariblesGlobal::tCanvasUpDown = 0;
    VariblesGlobal::PlayerHide = 0;
    VariblesGlobal::Death += 1;
    if (eng::GameObject* skull = engine().find("IcoSkullText"))
        if (auto* text = skull->getComponent<eng::ui::Text>()) text->text = std::to_string(VariblesGlobal::Death);
    camera.Restore();
    // Rearmed for the next catch, since the step that enters state 4 does not set it.
    TimerAttackOfftime = 4.0f;
    VariblesGlobal::tCanvasBlood = 0;
    State = nextState;
    camera.Hide();
}

void Pursuer::ReturnHome(const glm::vec3& home) {
    if (Player) MovePlayerToSpawn(*Player);
    TeleporteT(home);
}

void Pursuer::onTriggerEnter(eng::GameObject& other) {
    // A hit during a stun is accepted and starts the full stun time again.
    if (!other.compareTag("bullet") || State == 3 || State == 4) return;
    TimerDie = stunTime_;
    State = 2;
}

glm::vec3 Pursuer::Position() const { return transform().position(); }

// Without a player the pursuer's own position stands in, so the distance to the player comes out
// as 0.
glm::vec3 Pursuer::PlayerPosition() const { return Player ? Player->transform().position() : Position(); }

float Pursuer::DistanceTo(const glm::vec3& point) const { return glm::distance(Position(), point); }

float Pursuer::DeltaTime() const { return engine().time().deltaTime; }

void Pursuer::PlaySound(const std::string& resourcePath) const { engine().instantiate(resourcePath); }
