#pragma once

#include "platform/ui/Listeners.h"
#include "platform/ui/PersistentCalls.h"
#include "platform/ui/Selectable.h"

namespace eng::ui {

/// A pressable widget: a press and a release over it click it.
class Button : public Selectable {
public:
    /// Listeners added by scripts.
    Listeners<> onClick;
    /// Bindings from the scene file (field "onClick"), run before the scripts' listeners.
    PersistentCalls onClickCalls;

    /// Clicks the button: runs the scene's bindings and the listeners once, when the button
    /// is active, enabled and interactable. Returns whether it did.
    bool click();
};

} // namespace eng::ui
