/*
 * Keeps the grandpa at a post and sends him out when the shared PositionGo changes. Sightings and
 * the alarm in State2 write that target before the state's step runs; reaching it away from the
 * post leads to a search, and the end of a search or a long standstill points him home again.
 * CameraPosition is refreshed just before GoDefault, which uses it to tell home from elsewhere.
 */
#include "pursuers/HumanPa.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "state/VariblesGlobal.h"

namespace {
constexpr float kNearSight = 7.0f;
constexpr float kArrival = 2.0f;
constexpr float kAtPost = 1.0f;
constexpr float kSearchTime = 5.0f;
constexpr float kStunTime = 200.0f;
constexpr float kSeenHold = 1.0f;
} // namespace

HumanPa::HumanPa() : Pursuer(OldFolkPoses(), {"walk"}, 150.0f, kStunTime, 1.0f) {}

void HumanPa::start() {
    FindCommon();
    CameraGrandPA.Find(engine(), "CameraGrandPA");
    eng::GameObject* post = engine().find("PosGrandPA");
    if (post) {
        PositionGo = post->transform().position();
        DefaultPosition = PositionGo;
        HumanPAPos = PositionGo;
    }
    SetAnimate("idle");
    CameraGrandPA.StoreAndHide();
    if (post) engine().destroy(*post);
    // At 180 degrees the angle test fails only for a player exactly behind him, since the
    // comparison is strict.
    TuneForMode({100.0f, 2.0f}, {180.0f, 3.8f});
}

void HumanPa::update() {
    if (HeldByPause()) return;
    if (State != 2) LookForPlayer(VariblesGlobal::PaSee, PositionGo, kNearSight);
    RecallSighting(VariblesGlobal::PaSee, PositionGo, kSeenHold);
    if (State2 == 1) {
        // Cleared at once so that one alarm gives one target, not a chase that follows the player.
        State2 = 0;
        PositionGo = PlayerPosition();
    }
    switch (State) {
    case 0: StepGoing(); break;
    case 1: StepSearching(); break;
    case 2: StepStunned(); break;
    case 3: StepAttacking(); break;
    case 4: StepAfterCatchByHand(CameraGrandPA, HumanPAPos, 1); break;
    default: break;
    }
    if (WatchStuck(PositionOld, "idle")) PositionGo = DefaultPosition;
    PositionOld = Position();
}

void HumanPa::GoDefault() {
    if (DistanceTo(PositionGo) <= kArrival) {
        if (CameraPosition) {
            PositionGo = DefaultPosition;
        } else {
            // This also applies on the way home: 1.5 m from the post the target counts as reached
            // but CameraPosition is still false, so he searches before he stands idle.
            State = 1;
            TimerSearch = kSearchTime;
        }
    } else {
        SetAnimate("walk");
    }
    if (agent) agent->setDestination(PositionGo);
}

void HumanPa::StepGoing() {
    if (DistanceTo(DefaultPosition) <= kAtPost) {
        CameraPosition = true;
        SetAnimate("idle");
    } else {
        CameraPosition = false;
    }
    GoDefault();
}

void HumanPa::StepSearching() {
    SetAnimate("search");
    TimerSearch -= DeltaTime();
    if (TimerSearch <= 0.0f) {
        State = 0;
        PositionGo = DefaultPosition;
    }
}

void HumanPa::StepAttacking() {
    if (!StepAttackingByHand(CameraGrandPA)) return;
    switch (engine().random().range(0, 4)) {
    case 0: PlaySound("soundHuman/SoundGrandpaLaught1"); break;
    case 1: PlaySound("soundHuman/SoundGrannyLaught1"); break;
    default: break;
    }
}

ENG_REGISTER_COMPONENT(HumanPa)
