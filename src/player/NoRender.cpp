/*
 * Disables the object's MeshRenderer and leaves the object itself active; without a renderer
 * nothing happens.
 */
#include "player/NoRender.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

void NoRender::start() { HideMesh(gameObject()); }

void NoRender::HideMesh(eng::GameObject& object) {
    if (auto* mesh = object.getComponent<eng::MeshRenderer>()) mesh->setEnabled(false);
}

ENG_REGISTER_COMPONENT(NoRender)
