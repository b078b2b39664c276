/*
 * Disables the volume's MeshRenderer, if it has one, leaving the object active.
 */
#include "pursuers/HideVolumeMesh.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

void HideVolumeMesh(eng::GameObject& volume) {
    if (auto* mesh = volume.getComponent<eng::MeshRenderer>()) mesh->setEnabled(false);
}
