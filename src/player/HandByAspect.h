#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

/// Keeps the hand and what it holds on screen in any window shape: the view's height is fixed,
/// so a narrow (portrait) window shows less to each side, and the hand moves in from the side to
/// stay within the part of the view that the window still shows.
class HandByAspect : public eng::Component {
public:
    void start() override;
    void update() override;

    /// How far right of the centre the hand may sit, as a share of the half width seen at its depth.
    static constexpr float kShare = 0.55f;

private:
    glm::vec3 Placed{0.0f};
};
