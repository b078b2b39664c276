#pragma once

#include <glm/vec3.hpp>

#include "world/ToolTap.h"

/// The workbench: with both parts of the stun gun found, a tap assembles it and it lies on
/// the bench ("gm_Pistol", kept out of sight and reach until then), once.
class warbench : public ToolTap {
public:
    eng::GameObject* gm_pistol = nullptr;
    glm::vec3 PosPistol{0.0f};
    int State = 0;

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 3.0f; }
};
