/*
 * Derives a widget's usability and colour afresh on each call, so a changed canvas group takes
 * effect without any notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace eng::ui {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    // Starts at the widget's own object; one enabled, forbidding group at any level is enough.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

glm::vec4 Selectable::tint() const {
    if (!isInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

} // namespace eng::ui
