#pragma once

#include "platform/core/Component.h"

namespace eng::ui {

/// Fades and locks a whole branch of the interface: its alpha multiplies every graphic
/// below it.
class CanvasGroup : public Component {
public:
    /// Off: the widgets below cannot be pressed.
    bool interactable = true;
    /// Off: the pointer passes through the graphics below (to the widgets under them or the world).
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    /// Kept within 0..1.
    void setAlpha(float alpha);

private:
    float alpha_ = 1.0f;
};

} // namespace eng::ui
