#include "platform/ui/Canvas.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectLayout.h"

namespace eng::ui {

float Canvas::scaleFactor(glm::vec2 screen) const {
    return canvasScale(screen, referenceResolution, matchWidthOrHeight);
}

void Canvas::onEnable() {
    if (auto* system = engine().subsystem<CanvasSystem>()) system->addCanvas(*this);
}

void Canvas::onDisable() {
    if (auto* system = engine().subsystem<CanvasSystem>()) system->removeCanvas(*this);
}

} // namespace eng::ui

using eng::ui::Canvas;
ENG_REGISTER_COMPONENT(Canvas, eng::field("referenceResolution", &Canvas::referenceResolution),
                       eng::field("matchWidthOrHeight", &Canvas::matchWidthOrHeight),
                       eng::field("sortingOrder", &Canvas::sortingOrder))
