#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace eng {

namespace {
// Corner order of a box: bit 0 is +x, bit 1 is +y, bit 2 is +z. The face towards -y is left
// out: nothing stands on it, and it would cost the bake as much as the top.
constexpr int kBoxTriangles[30] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 2, 6, 3, 3, 6, 7,
                                   0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
} // namespace

TriangleMesh Collider::worldTriangles() const {
    LocalBox box = localBounds();
    glm::mat4 toWorld = transform().localToWorld();
    TriangleMesh mesh;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        mesh.vertices.push_back(glm::vec3(toWorld * glm::vec4(box.center + corner * box.halfExtents, 1.0f)));
    }
    mesh.indices.assign(std::begin(kBoxTriangles), std::end(kBoxTriangles));
    return mesh;
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* physics = engine().subsystem<PhysicsSystem>();
    return physics ? physics->bodyOf(*this) : nullptr;
}

void Collider::onEnable() {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->addCollider(*this);
}

void Collider::onDisable() {
    if (auto* physics = engine().subsystem<PhysicsSystem>()) physics->removeCollider(*this);
}

} // namespace eng
