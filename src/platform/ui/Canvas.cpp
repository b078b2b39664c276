/*
 * Registers a canvas with the canvas system while it is enabled, and works out its scale from its
 * own layout fields. The fields come from the scene file through the registration at the end.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/WidgetFields.h"

namespace eng::ui {

float Canvas::scaleFactor(glm::vec2 screen) const {
    return canvasScale(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

namespace {
// Names are matched exactly. A mode added here must also go into the description text given to
// namedField below, which lists the accepted names.
std::optional<ScreenMatchMode> parseMatchMode(std::string_view name) {
    if (name == "MatchWidthOrHeight") return ScreenMatchMode::MatchWidthOrHeight;
    if (name == "Expand") return ScreenMatchMode::Expand;
    return std::nullopt;
}
} // namespace

void Canvas::onEnable() {
    // An engine may have no CanvasSystem; the canvas then enables without being added anywhere.
    if (auto* system = engine().subsystem<CanvasSystem>()) system->addCanvas(*this);
}

void Canvas::onDisable() {
    // Mirrors onEnable, so the system does not keep a disabled canvas.
    if (auto* system = engine().subsystem<CanvasSystem>()) system->removeCanvas(*this);
}

} // namespace eng::ui

using eng::ui::Canvas;
ENG_REGISTER_COMPONENT(Canvas, eng::field("referenceResolution", &Canvas::referenceResolution),
                       eng::field("matchWidthOrHeight", &Canvas::matchWidthOrHeight),
                       eng::ui::namedField("screenMatchMode", "\"MatchWidthOrHeight\" or \"Expand\"", &Canvas::screenMatchMode,
                                           &eng::ui::parseMatchMode),
                       eng::field("sortingOrder", &Canvas::sortingOrder))
