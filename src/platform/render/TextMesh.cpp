/*
 * Puts a text on the render system's list when it is enabled and takes it off when disabled; with
 * no render system in the engine, both do nothing.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace eng {

void TextMesh::onEnable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->add(*this);
}

void TextMesh::onDisable() {
    if (auto* render = engine().subsystem<RenderSystem>()) render->remove(*this);
}

ENG_REGISTER_COMPONENT(TextMesh, field("text", &TextMesh::text), field("color", &TextMesh::color),
                       field("characterSize", &TextMesh::characterSize))

} // namespace eng
