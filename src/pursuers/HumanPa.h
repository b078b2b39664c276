#pragma once

#include <glm/vec3.hpp>

#include "pursuers/CatchCamera.h"
#include "pursuers/HumanPaStatics.h"
#include "pursuers/Pursuer.h"

/// The grandpa: guards his post at "PosGrandPA", leaves it for a sighting, an alarm
/// (`HumanPa::State2`) or the place of a catch, searches there and goes back.
class HumanPa : public Pursuer, public HumanPaStatics {
public:
    HumanPa();

    void start() override;
    void update() override;

    /// Walks toward the target; near it he goes home, or searches when already away from home.
    void GoDefault();

    CatchCamera CameraGrandPA;
    glm::vec3 HumanPAPos{0.0f};
    glm::vec3 DefaultPosition{0.0f};

private:
    void StepGoing();
    void StepSearching();
    void StepAttacking();
};
