/*
 * Recomputes the hand's sideways place in each update from the camera's field of view and the
 * canvas aspect. It works from the position stored at start, not the current one, so the limit
 * does not build up and a widened window gives the old place back.
 */
#include "player/HandByAspect.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasSystem.h"

void HandByAspect::start() { Placed = transform().localPosition; }

void HandByAspect::update() {
    eng::GameObject* view = engine().find("CameraFPS");
    const eng::Camera* camera = view ? view->getComponent<eng::Camera>() : nullptr;
    auto* canvas = engine().subsystem<eng::ui::CanvasSystem>();
    if (!camera || !canvas || canvas->screenSize().y <= 0.0f) return;
    const float aspect = canvas->screenSize().x / canvas->screenSize().y;
    // Half the width seen at the hand's depth: a 60 degree view, aspect 0.5 and depth 1 give about
    // 0.289, so x is held to about 0.159.
    const float halfWidth = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * aspect * Placed.z;
    glm::vec3 at = Placed;
    at.x = std::min(Placed.x, kShare * halfWidth);
    transform().localPosition = at;
}

ENG_REGISTER_COMPONENT(HandByAspect)
