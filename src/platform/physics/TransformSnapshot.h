#pragma once

#include <array>
#include <vector>

namespace eng {

class GameObject;

/// The local placements of an object and all its parents at one moment: a cheap way to tell
/// whether a script moved, turned, scaled or re-parented it since.
class TransformSnapshot {
public:
    void capture(const GameObject& object);
    bool changed(const GameObject& object) const;
    /// Asks the processor for what `changed` will read first (the object and the snapshot).
    void prefetch(const GameObject& object) const;

private:
    struct Local {
        const GameObject* object;
        std::array<float, 12> placement;  // local position, rotation and scale, then two zeros
    };
    std::vector<Local> chain_;
};

} // namespace eng
