#pragma once

#include <functional>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Subsystem.h"
#include "platform/core/VirtualInput.h"
#include "platform/render/ViewMath.h"

namespace eng {

/// Delivers presses and releases on the world: a press that no widget takes is followed by a
/// ray from the drawing camera through the pointer, and the object hit gets pointer down; the
/// release of that pointer goes to the same object as pointer up, wherever it happens.
/// Works in headless runs too (the scenario runner feeds the same `VirtualInput`).
class PointerPicker : public Subsystem {
public:
    /// The object whose collider a ray meets first, or null.
    using Raycast = std::function<GameObject*(const ViewRay& ray)>;

    PointerPicker(VirtualInput& input, Raycast raycast) : input_(input), raycast_(std::move(raycast)) {}

    void input(Engine& engine) override;
    void sceneUnloading(Scene& scene) override;

private:
    VirtualInput& input_;
    Raycast raycast_;
    std::map<int, WeakObject> pressed_;  // pointer id to the object that took its press

    void press(Engine& engine, const PointerEvent& event);
    void release(Engine& engine, const PointerEvent& event);
};

} // namespace eng
