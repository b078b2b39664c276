#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace eng {

class GameObject;
class Scene;

/// Which objects of a scene the renderer and the physics merge into static geometry at load.
///
/// An object is a static piece when all of these hold:
/// - it or one of its parents is marked static (`GameObject::isStatic`, scene key "static");
/// - it is active, and untagged (scripts find and test tagged objects);
/// - it carries at least one component, each of them switched on and plain geometry
///   (`Component::isStaticGeometry`: a `MeshRenderer`, a solid `BoxCollider` or `MeshCollider`);
/// - neither its parents up to the scene root nor anything below it carry any other component
///   (a script, body, trigger, light, animation or navigation mark could move, hide or test it).
///
/// A piece that is switched off, hidden or destroyed later leaves the merged geometry at once;
/// one that a script moves does not follow: scripts must not move static objects.
class StaticPieces {
public:
    /// The pieces of a scene, in the order of its tree.
    static std::vector<GameObject*> collect(const Scene& scene);
    /// The grid cell of a point: merged geometry is cut into cells of `size` metres along x and z,
    /// so that what is out of view is still culled.
    static glm::ivec3 cellOf(const glm::vec3& point, float size);
};

} // namespace eng
