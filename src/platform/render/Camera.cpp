/*
 * Keeps a list of enabled cameras and picks from it the one that draws a scene. `onEnable` and
 * `onDisable` maintain the list, `drawing` searches it, and the matrix methods hand the transform
 * and lens fields to `ViewMath`.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace eng {

namespace {
std::uint64_t enableCounter = 0;
// The cameras between onEnable and onDisable, of every engine: `drawing` asks every frame, and
// walking the scene for them cost more than the rest of a headless frame.
std::vector<Camera*>& running() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void forget(Camera* camera) {
    auto& list = running();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}
} // namespace

// Covers a camera destroyed while still listed, which would leave `drawing` a dangling pointer.
Camera::~Camera() { forget(this); }

void Camera::onEnable() {
    enabledAt_ = ++enableCounter;
    // Dropping any earlier entry first keeps a camera from being listed twice.
    forget(this);
    running().push_back(this);
}

void Camera::onDisable() { forget(this); }

glm::mat4 Camera::viewMatrix() const {
    return ViewMath::view(transform().position(), transform().rotation());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return ViewMath::projection(fieldOfView, aspect, nearClip, farClip);
}

// The height must not be zero, as it divides the width.
ViewRay Camera::screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const {
    return ViewMath::screenRay(viewMatrix(), projectionMatrix(screenSize.x / screenSize.y), point, screenSize);
}

Camera* Camera::drawing(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : running()) {
        if (c->gameObject().scene() != &scene || !c->isActiveAndEnabled()) continue;
        // The highest depth wins, and among equals the camera enabled last: at the same depth,
        // `enabledAt_` 5 beats 3. With no match the result is null.
        if (!best || c->depth > best->depth || (c->depth == best->depth && c->enabledAt_ > best->enabledAt_))
            best = c;
    }
    return best;
}

// The colour goes through `setClearColor`, and a value that cannot be read leaves the old one.
ENG_REGISTER_COMPONENT(Camera, field("fieldOfView", &Camera::fieldOfView), field("depth", &Camera::depth),
                       field("near", &Camera::nearClip), field("far", &Camera::farClip),
                       customField<Camera>("clearColor", "colour [r, g, b, a]", [](Camera& c, const nlohmann::json& j) {
                           glm::vec4 color;
                           std::string error = detail::readValue(j, color);
                           if (error.empty()) c.setClearColor(color);
                           return error;
                       }))

} // namespace eng
