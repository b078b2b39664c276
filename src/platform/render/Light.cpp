/*
 * Keeps a light listed with the render system for as long as it is enabled, and hands out a
 * snapshot of it as a LightItem. The registration at the end ties the scene fields to the members,
 * with the light type parsed from its name by typeNamed.
 */
#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace eng {

// With no RenderSystem in the engine, enabling and disabling do nothing.
void Light::onEnable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->add(*this);
}

void Light::onDisable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->remove(*this);
}

// Position and direction are read from the transform at each call, so an item goes stale once the
// object moves. The `dynamic` flag is not carried over.
LightItem Light::item() const {
    LightItem l;
    l.type = type;
    l.position = transform().position();
    l.direction = transform().forward();
    l.color = color;
    l.intensity = intensity;
    l.range = range;
    l.spotAngle = spotAngle;
    return l;
}

std::optional<LightType> Light::typeNamed(std::string_view name) {
    if (name == "point") return LightType::Point;
    if (name == "spot") return LightType::Spot;
    if (name == "directional") return LightType::Directional;
    return std::nullopt;
}

ENG_REGISTER_COMPONENT(Light,
                       customField<Light>("lightType", "\"point\", \"spot\" or \"directional\"",
                                          [](Light& light, const nlohmann::json& j) {
                                              // Stays empty both for a value that is not a string
                                              // and for an unknown name, so both give the same
                                              // error and leave light.type as it was.
                                              std::optional<LightType> t;
                                              if (j.is_string()) t = Light::typeNamed(j.get<std::string>());
                                              if (!t) return std::string("expected \"point\", \"spot\" or \"directional\"");
                                              light.type = *t;
                                              return std::string();
                                          }),
                       field("color", &Light::color), field("intensity", &Light::intensity),
                       field("range", &Light::range), field("spotAngle", &Light::spotAngle),
                       field("dynamic", &Light::dynamic))

} // namespace eng
