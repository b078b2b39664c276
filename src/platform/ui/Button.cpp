/*
 * Runs a click through the scene's bindings and then the script listeners, and registers the
 * button's fields for scene files.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace eng::ui {

bool Button::click() {
    // Checked once for both stages, so a binding that disables the button does not stop the
    // listeners after it.
    if (!isActiveAndEnabled() || !isInteractable()) return false;
    onClickCalls.invoke(gameObject().path());
    onClick.invoke();
    return true;
}

} // namespace eng::ui

using eng::ui::Button;
ENG_REGISTER_COMPONENT(Button, eng::field("interactable", &Button::interactable),
                       eng::field("normalColor", &Button::normalColor),
                       eng::field("pressedColor", &Button::pressedColor),
                       eng::field("disabledColor", &Button::disabledColor),
                       eng::ui::PersistentCalls::field("onClick", &Button::onClickCalls))
