#pragma once

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "pursuers/CatchCamera.h"
#include "pursuers/DogGrandpaStatics.h"
#include "pursuers/Pursuer.h"

/// The dog of chapter two: trails the grandpa until he has reached his place, then patrols
/// its four points (two while the dark-key door is locked), sees all around outside easy
/// mode, runs fast once it has seen the player, and is bought off by meat lying near it.
class DogGrandpa : public Pursuer, public DogGrandpaStatics {
public:
    DogGrandpa();

    void start() override;
    void update() override;

    /// Runs toward the target; near it it waits, briefly or for a search.
    void GoDefault();
    /// The next target: the grandpa while he is on his way, else a patrol point.
    void GeneratePosition();

    CatchCamera CameraGrandMA;
    eng::GameObject* GrandPA = nullptr;
    eng::GameObject* gm_meat = nullptr;
    eng::WeakObject doorKeyDark;
    glm::vec3 DogPos0{0.0f};
    glm::vec3 DogPos1{0.0f};
    glm::vec3 DogPos2{0.0f};
    glm::vec3 DogPos3{0.0f};
    glm::vec3 HumanMaPos{0.0f};
    float TimerEat = 0.0f;

private:
    void StepGoing();
    void StepWaiting();
    void StepAttacking();
    void StepAfterCatch();
    void StepEating();
    void SmellMeat();
    bool DarkDoorLocked() const;
    void SetSpeed(float speed);
};
