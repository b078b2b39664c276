/*
 * Drives the granny as a state machine around the shared PositionGo: walking (0), searching (1),
 * stunned (2), attacking (3) and the wait after the blow (4). Outside a pause, a frame first tests
 * sight, which may rewrite the target or start a catch, and then runs the step of the resulting
 * state, so a catch begins in the frame of the sighting. Walking and searching alternate
 * otherwise, and the scene's name decides which patrol points are drawn.
 */
#include "pursuers/HumanMa.h"

#include <array>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "state/VariblesGlobal.h"

namespace {
constexpr float kNearSight = 7.0f;
constexpr float kArrival = 2.0f;
constexpr float kSearchTime = 5.0f;
constexpr float kStunTime = 120.0f;
constexpr float kSeenHold = 1.0f;

constexpr std::array<const char*, 5> kHousePoints = {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge",
                                                     "sideTable_4"};
constexpr std::array<const char*, 4> kGroundsPoints = {"campfireStones", "treeStump1", "Stairs758", "treeStump2"};
constexpr std::array<const char*, 4> kVillagePoints = {"well", "woodpile", "gardenBench", "lampPost"};
} // namespace

HumanMa::HumanMa() : Pursuer(OldFolkPoses(), {"walk"}, 130.0f, kStunTime, 1.0f) {}

void HumanMa::start() {
    sceneName = engine().scene().name();
    FindCommon();
    CameraGrandMA.Find(engine(), "CameraGrandMA");
    const char* first = sceneName == "game"    ? "table45"
                        : sceneName == "game2" ? "Stairs758"
                        : sceneName == "game3" ? kVillagePoints[0]
                                               : nullptr;
    if (first)
        if (eng::GameObject* point = engine().find(first)) PositionGo = point->transform().position();
    HumanMaPos = Position();
    SetAnimate("walk");
    CameraGrandMA.StoreAndHide();
    TuneForMode({90.0f, 1.8f}, {160.0f, 3.5f});
}

void HumanMa::update() {
    if (HeldByPause()) return;
    // A stunned granny does not look, so a sighting cannot lift her out of state 2 before TimerDie
    // runs out.
    if (State != 2) LookForPlayer(VariblesGlobal::MaSee, PositionGo, kNearSight);
    RecallSighting(VariblesGlobal::MaSee, PositionGo, kSeenHold);
    switch (State) {
    case 0: StepGoing(); break;
    case 1: StepSearching(); break;
    case 2: StepStunned(); break;
    case 3: StepAttacking(); break;
    case 4: StepAfterCatchByHand(CameraGrandMA, HumanMaPos, 0); break;
    default: break;
    }
    // Must run before PositionOld is refreshed below; otherwise the distance it compares would be
    // zero in every frame.
    if (WatchStuck(PositionOld, "idle")) GeneratePosition();
    PositionOld = Position();
}

void HumanMa::GoDefault() {
    if (DistanceTo(PositionGo) <= kArrival) {
        State = 1;
        TimerSearch = kSearchTime;
    } else if (agent) {
        agent->setDestination(PositionGo);
    }
}

void HumanMa::GeneratePosition() {
    SetAnimate("walk");
    const char* chosen = nullptr;
    // The second argument of each draw equals the length of its list, so a list and its number
    // must change together.
    if (sceneName == "game")
        chosen = kHousePoints[static_cast<std::size_t>(engine().random().range(0, 5))];
    else if (sceneName == "game2")
        chosen = kGroundsPoints[static_cast<std::size_t>(engine().random().range(0, 4))];
    else if (sceneName == "game3")
        chosen = kVillagePoints[static_cast<std::size_t>(engine().random().range(0, 4))];
    if (!chosen) return;
    if (eng::GameObject* point = engine().find(chosen)) PositionGo = point->transform().position();
}

void HumanMa::StepGoing() {
    SetAnimate("walk");
    GoDefault();
}

void HumanMa::StepSearching() {
    SetAnimate("search");
    TimerSearch -= DeltaTime();
    // A sighting zeroes TimerSearch, so the search ends in that same frame; the point drawn here
    // is replaced by the player's position at the next sighting or recall.
    if (TimerSearch <= 0.0f) {
        GeneratePosition();
        State = 0;
    }
}

void HumanMa::StepAttacking() {
    // Only the frame of the blow gets past this, so the laugh is drawn once per catch.
    if (!StepAttackingByHand(CameraGrandMA)) return;
    if (engine().random().range(0, 3) == 0) PlaySound("soundHuman/SoundGrannyLaught2");
}

ENG_REGISTER_COMPONENT(HumanMa)
