/*
 * Lists the component with the render system while it is enabled, if the engine has one, and
 * registers its scene fields.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace eng {

void MeshRenderer::onEnable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->add(*this);
}

void MeshRenderer::onDisable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->remove(*this);
}

// The resolved names and pointers are left out: they are the renderer's cache, not scene data.
ENG_REGISTER_COMPONENT(MeshRenderer, field("mesh", &MeshRenderer::mesh), field("color", &MeshRenderer::color),
                       field("texture", &MeshRenderer::texture), field("emissive", &MeshRenderer::emissive))

} // namespace eng
