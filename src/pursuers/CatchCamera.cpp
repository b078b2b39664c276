/*
 * Holds one camera object through hiding, showing, falling and being put back. Find comes first
 * and StoreAndHide before Restore, which would otherwise put the camera at zero. Without a camera
 * these steps do nothing.
 */
#include "pursuers/CatchCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void CatchCamera::Find(eng::Engine& engine, const std::string& name) { camera = engine.find(name); }

void CatchCamera::StoreAndHide() {
    if (!camera) return;
    pos = camera->transform().localPosition;
    rot = camera->transform().localEulerAngles();
    camera->setActive(false);
}

void CatchCamera::Show() {
    if (camera) camera->setActive(true);
}

void CatchCamera::Hide() {
    if (camera) camera->setActive(false);
}

void CatchCamera::KnockDown(float force) {
    if (!camera) return;
    eng::Transform& t = camera->transform();
    glm::vec3 angles = t.eulerAngles();
    angles.z -= 45.0f;
    t.setEulerAngles(angles);
    if (auto* body = camera->getComponent<eng::Rigidbody>()) {
        // A kinematic body ignores forces, so this comes before the push.
        body->isKinematic = false;
        // The right axis is read after the tilt, so the push follows the tilted view.
        body->addForce(t.right() * force);
    }
}

void CatchCamera::Restore() {
    if (!camera) return;
    // Kinematic again first, so that physics no longer moves the camera once it is placed.
    if (auto* body = camera->getComponent<eng::Rigidbody>()) body->isKinematic = true;
    camera->transform().setLocalEulerAngles(rot);
    camera->transform().localPosition = pos;
}
