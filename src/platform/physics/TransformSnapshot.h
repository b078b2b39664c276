#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

class GameObject;

/// The local placements of an object and all its parents at one moment: a cheap way to tell
/// whether a script moved, turned, scaled or re-parented it since.
class TransformSnapshot {
public:
    void capture(const GameObject& object);
    bool changed(const GameObject& object) const;

private:
    struct Local {
        const GameObject* object;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Local> chain_;
};

} // namespace eng
