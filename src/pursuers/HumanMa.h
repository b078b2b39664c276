#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "pursuers/CatchCamera.h"
#include "pursuers/HumanMaStatics.h"
#include "pursuers/Pursuer.h"

/// The granny: walks from one patrol point of her scene to the next, searching at each, and
/// hurries to the player when she sees him or when a noise writes `HumanMa::PositionGo`.
class HumanMa : public Pursuer, public HumanMaStatics {
public:
    HumanMa();

    void start() override;
    void update() override;

    /// Walks toward the target; near it she starts a search.
    void GoDefault();
    /// Picks one of the scene's patrol points as the new target.
    void GeneratePosition();

    CatchCamera CameraGrandMA;
    glm::vec3 HumanMaPos{0.0f};
    std::string sceneName;

private:
    void StepGoing();
    void StepSearching();
    void StepAttacking();
};
