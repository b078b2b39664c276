#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/RectLayout.h"

namespace eng::ui {

/// The root of an interface ("Canvas"): its children's rectangles are laid out in units of a
/// reference resolution and scaled to the screen, so the layout holds on any window.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    /// 0: scale with the screen's width, 1: with its height, between: a blend.
    float matchWidthOrHeight = 0.5f;
    /// Scene field "screenMatchMode": "MatchWidthOrHeight" (the default) or "Expand".
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// Canvases with a higher order draw on top and take the pointer first.
    int sortingOrder = 0;

    /// Pixels per layout unit on a screen of this size.
    float scaleFactor(glm::vec2 screen) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace eng::ui
