#pragma once

#include "platform/core/Component.h"

namespace eng {

/// Keeps its object and the object's children out of the navigation bake.
/// With "carve" (the default) the bounds of their colliders, trigger volumes included, are
/// cut out of the walkable area, so that agents can never enter them (safe zones).
/// Without it they are simply left out, so that agents walk through where they stand
/// (doors, which the pursuers open by running into them).
class NavExclude : public Component {
public:
    bool carve = true;
};

} // namespace eng
