#pragma once

#include "platform/core/Component.h"

/// Hides the mesh of its object at start (for volumes that must not be seen).
class NoRender : public eng::Component {
public:
    void start() override;
    /// Switches off the mesh of an object.
    static void HideMesh(eng::GameObject& object);
};
