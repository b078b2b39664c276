#pragma once

#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

namespace eng {

/// A light at its object's placement, shining along the object's forward (directional and spot).
/// Switching it off puts it out. Scene fields: "lightType" ("point", "spot" or "directional"),
/// "color" ([r,g,b]), "intensity", "range" (point and spot), "spotAngle" (full cone, degrees),
/// "dynamic" (true: drawn as a live light, never baked; for a light that a script changes or
/// that moves), "enabled".
class Light : public Component {
public:
    LightType type = LightType::Point;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    bool dynamic = false;

    void onEnable() override;
    void onDisable() override;

    /// The light as the renderer draws it, placed in the world.
    LightItem item() const;
    /// The type of a name, or nullopt.
    static std::optional<LightType> typeNamed(std::string_view name);
};

} // namespace eng
