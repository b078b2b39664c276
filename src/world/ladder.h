#pragma once

#include <glm/vec3.hpp>

#include "world/ToolTap.h"

/// The whole ladder: tapped from its foot (the player lower than 3), it makes the climbing
/// camera "CameraLaddern" at its one fixed place, which carries the player up.
class ladder : public ToolTap {
public:
    glm::vec3 CameraLadderDefaultPos{0.0f};

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 5.0f; }
};
