#pragma once

#include "platform/core/Component.h"

namespace eng::ui {
class CanvasGroup;
}

/// Fades a canvas group out, 0.02 of alpha a frame: once when the scene starts and again at
/// each `FadeOut` (the wheel calls it when a spin ends).
class CanvasGroupFader : public eng::Component {
public:
    eng::ui::CanvasGroup* canvasGroup = nullptr;  ///< scene
    bool startFadedOut = true;

    void FadeOut() { startFadedOut = true; }
    void update() override;
};
