#pragma once

#include "platform/core/Component.h"
#include "world/Tappable.h"

namespace eng {
class Camera;
}

/// A hiding place (a cabinet): a tap within 4 units, while neither the grandpa nor the granny
/// sees the player, hides him and shows the view from inside; the icon "icoShowMe" brings him out.
class CameraHide : public eng::Component, public Tappable {
public:
    eng::GameObject* Player = nullptr;
    eng::Camera* Cam = nullptr;
    bool CallGrandMA = true;  ///< scene: hiding here may call the granny
    float clickTime = 0.0f;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void HideMe();
    float TapReach() const override;
};
