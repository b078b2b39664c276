#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/Light.h"

/// A light that is grey at every multiple of 8 s, fades to black within a second, stays dark
/// for six and comes back in the last.
class LightChange : public eng::Component {
public:
    glm::vec4 lerpedColor{1.0f};

    void update() override {
        const float t = engine().time().time;
        const float x = glm::clamp(4.0f - std::fabs(std::fmod(t, 8.0f) - 4.0f), 0.0f, 1.0f);
        lerpedColor = glm::mix(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), x);
        if (auto* light = gameObject().getComponent<eng::Light>()) light->color = glm::vec3(lerpedColor);
    }
};

ENG_REGISTER_COMPONENT(LightChange)
