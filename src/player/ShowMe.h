#pragma once

#include "platform/core/Component.h"

namespace eng {
class Camera;
}

/// The icon that brings the player out of a hiding place.
class ShowMe : public eng::Component {
public:
    eng::Camera* Cam = nullptr;  ///< the hiding place's camera, set by the hiding place

    void ShowMePls();
};
