#include "platform/render/Camera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace eng {

namespace {
std::uint64_t enableCounter = 0;
} // namespace

void Camera::onEnable() {
    enabledAt_ = ++enableCounter;
}

glm::mat4 Camera::viewMatrix() const {
    return ViewMath::view(transform().position(), transform().rotation());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return ViewMath::projection(fieldOfView, aspect, nearClip, farClip);
}

ViewRay Camera::screenPointToRay(glm::vec2 point, glm::vec2 screenSize) const {
    return ViewMath::screenRay(viewMatrix(), projectionMatrix(screenSize.x / screenSize.y), point, screenSize);
}

Camera* Camera::drawing(const Scene& scene) {
    Camera* best = nullptr;
    scene.forEach(
        [&best](GameObject& object) {
            for (Camera* c : object.getComponents<Camera>()) {
                if (!c->isActiveAndEnabled()) continue;
                if (!best || c->depth > best->depth || (c->depth == best->depth && c->enabledAt_ > best->enabledAt_))
                    best = c;
            }
        },
        false);
    return best;
}

ENG_REGISTER_COMPONENT(Camera, field("fieldOfView", &Camera::fieldOfView), field("depth", &Camera::depth),
                       field("near", &Camera::nearClip), field("far", &Camera::farClip),
                       customField<Camera>("clearColor", "colour [r, g, b, a]", [](Camera& c, const nlohmann::json& j) {
                           glm::vec4 color;
                           std::string error = detail::readValue(j, color);
                           if (error.empty()) c.setClearColor(color);
                           return error;
                       }))

} // namespace eng
