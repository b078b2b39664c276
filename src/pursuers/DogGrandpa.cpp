/*
 * A state machine stepped once a frame: 0 going, 1 waiting, 2 stunned, 3 attacking, 4 after the
 * catch, 5 eating. The usual round is 0 to 1 on arrival and back to 0 with a new target in the
 * shared PositionGo. Each frame looks for the player first, then runs the current step, then
 * checks for being stuck, and smells for meat last, so a meal that begins there is first stepped
 * in the next frame.
 */
#include "pursuers/DogGrandpa.h"

#include <array>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Door.h"

namespace {
constexpr float kNearSight = 12.0f;
constexpr float kArrival = 2.5f;
constexpr float kSearchTime = 5.0f;
constexpr float kStunTime = 5.0f;
constexpr float kSeenHold = 4.0f;
constexpr float kStartSpeed = 3.6f;
constexpr float kRunSpeed = 9.0f;
constexpr float kMeatSpeed = 3.0f;
constexpr float kMeatSmell = 7.0f;
constexpr float kEatTime = 60.0f;
constexpr float kEatReach = 2.0f;
constexpr float kMessageReach = 10.0f;
constexpr float kAttackTime = 1.5f;
constexpr float kKickForce = 40.0f;
} // namespace

DogGrandpa::DogGrandpa()
    : Pursuer({"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"}, {"isWalking", "isWalking2"}, 210.0f,
              kStunTime, kAttackTime) {}

void DogGrandpa::start() {
    TimerEat = 0.0f;
    const std::array<glm::vec3*, 4> points = {&DogPos0, &DogPos1, &DogPos2, &DogPos3};
    std::array<eng::GameObject*, 4> markers{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        markers[i] = engine().find("DogPos" + std::to_string(i));
        // Written through the pointer into DogPos0 to DogPos3; a marker that is missing leaves its
        // point at the origin.
        if (markers[i]) *points[i] = markers[i]->transform().position();
    }
    doorKeyDark = engine().find("doorKeyDark");
    GrandPA = engine().find("GrandPA");
    FindCommon();
    CameraGrandMA.Find(engine(), "CameraDogPA");
    SetSpeed(kStartSpeed);
    if (GrandPA) PositionGo = GrandPA->transform().position();
    // The starting place is kept as the home to return to after a catch.
    HumanMaPos = Position();
    CameraGrandMA.StoreAndHide();
    // The markers can go now, since their positions have been copied.
    for (eng::GameObject* marker : markers)
        if (marker) engine().destroy(*marker);
    gm_meat = engine().find("gm_meat");
    TuneForMode({140.0f, std::nullopt}, {240.0f, std::nullopt});
}

void DogGrandpa::update() {
    if (HeldByPause()) return;
    // A stunned or eating dog does not look for the player, which is what the meat buys.
    if (State != 2 && State != 5) {
        const Sighting sighting = LookForPlayer(VariblesGlobal::DogSee, PositionGo, kNearSight);
        if (sighting != Sighting::None) SetSpeed(kRunSpeed);
        if (sighting == Sighting::CatchBegins) PlaySound("sound/soundDogAttack");
    }
    RecallSighting(VariblesGlobal::DogSee, PositionGo, kSeenHold);
    switch (State) {
    case 0: StepGoing(); break;
    case 1: StepWaiting(); break;
    case 2: StepStunned(); break;
    case 3: StepAttacking(); break;
    case 4: StepAfterCatch(); break;
    case 5: StepEating(); break;
    default: break;
    }
    if (WatchStuck(PositionOld, "isIdle")) GeneratePosition();
    // Stored only after the stuck check, which needs the previous frame's position; stored
    // earlier, the dog would seem not to have moved.
    PositionOld = Position();
    SmellMeat();
}

void DogGrandpa::GoDefault() {
    if (DistanceTo(PositionGo) > kArrival) {
        if (agent) agent->setDestination(PositionGo);
        return;
    }
    State = 1;
    // Once the flag is set, the dog waits 5 s at its target. Before that the timer is zero, so the
    // next waiting step takes the grandpa's current position at once and the dog keeps trailing
    // him.
    if (VariblesGlobal::game2_PosGrandPA != 0) {
        TimerSearch = kSearchTime;
        SetSpeed(kRunSpeed);
    } else {
        TimerSearch = 0.0f;
    }
}

void DogGrandpa::GeneratePosition() {
    SetAnimate("isWalking");
    if (VariblesGlobal::game2_PosGrandPA == 0) {
        if (GrandPA) PositionGo = GrandPA->transform().position();
        return;
    }
    const std::array<glm::vec3, 4> points = {DogPos0, DogPos1, DogPos2, DogPos3};
    // While the dark-key door is locked, only DogPos0 and DogPos1 can be drawn.
    PositionGo = points[static_cast<std::size_t>(engine().random().range(0, DarkDoorLocked() ? 2 : 4))];
    // A selected paddle or wood overrides the draw, even while the door is locked.
    if (VariblesGlobal::SelectObject == "canoePaddle") PositionGo = DogPos2;
    if (VariblesGlobal::SelectObject == "Wood") PositionGo = DogPos3;
}

void DogGrandpa::StepGoing() {
    SetAnimate("isWalking");
    GoDefault();
}

void DogGrandpa::StepWaiting() {
    SetAnimate("isIdle");
    TimerSearch -= DeltaTime();
    if (TimerSearch <= 0.0f) {
        GeneratePosition();
        State = 0;
    }
}

// Holds the player for the attack time, then drops the view and hands over to state 4. The timer
// is refilled at that point, ready for the next catch.
void DogGrandpa::StepAttacking() {
    HoldCaughtPlayer(CameraGrandMA);
    VariblesGlobal::tCanvasBlood = 1;
    TimerAttack -= DeltaTime();
    if (TimerAttack > 0.0f) {
        SetAnimate("isAttacking");
        return;
    }
    VariblesGlobal::SelectObject = "";
    VariblesGlobal::ActionDropDown = 1;
    CameraGrandMA.KnockDown(kKickForce);
    TimerAttack = kAttackTime;
    State = 4;
    PlaySound("sound/deadman");
    SetAnimate("isIdle");
}

void DogGrandpa::StepAfterCatch() {
    TimerAttackOfftime -= DeltaTime();
    if (TimerAttackOfftime > 0.0f) return;
    EndCatch(CameraGrandMA, 1);
    if (DarkDoorLocked()) {
        // Caught before the dark-key door was opened: chapter two starts over.
        CanvasCopy::Create(engine(), "UI/PanelLoad", "PanelLoad");
        engine().loadScene("game2");
    } else {
        ReturnHome(HumanMaPos);
    }
}

void DogGrandpa::StepEating() {
    TimerEat -= DeltaTime();
    // SmellMeat fills this timer with 60 s and sets it to zero once the meat is more than 7 units
    // away, so taking the meat away ends the meal in the next frame.
    if (TimerEat > 0.0f) {
        if (!gm_meat) return;
        const glm::vec3 meat = gm_meat->transform().position();
        if (agent) agent->setDestination(meat);
        if (DistanceTo(meat) <= kEatReach) SetAnimate("isEat");
        return;
    }
    SetSpeed(kRunSpeed);
    // SmellMeat still runs in this frame with State at 0, so meat put within 7 units of the dog
    // would start another meal at once.
    if (gm_meat) gm_meat->transform().setPosition(VariblesGlobal::game2_meatCoor);
    State = 0;
}

void DogGrandpa::SmellMeat() {
    if (!gm_meat) return;
    if (DistanceTo(gm_meat->transform().position()) > kMeatSmell) {
        TimerEat = 0.0f;
        return;
    }
    // A catch is not broken off for meat, and a running meal does not refill its own timer. A
    // stunned dog is not excluded and starts eating.
    if (State == 3 || State == 4 || State == 5) return;
    SetSpeed(kMeatSpeed);
    TimerEat = kEatTime;
    State = 5;
    if (DistanceTo(PlayerPosition()) <= kMessageReach) InfoBoxShow::Show(engine(), VariblesGlobalText::Text51);
}

bool DogGrandpa::DarkDoorLocked() const {
    const eng::GameObject* door = doorKeyDark.get();
    // A door that is gone or has no Door script counts as unlocked, which opens all four points
    // and lets a catch end at home instead of reloading the chapter.
    const Door* script = door ? door->getComponent<Door>() : nullptr;
    return script && script->Lock;
}

void DogGrandpa::SetSpeed(float speed) {
    if (agent) agent->speed = speed;
}

ENG_REGISTER_COMPONENT(DogGrandpa)
