/*
 * Answers the scripts' questions by passing them to the CanvasSystem and its router. It keeps no
 * state besides that reference, so the answers are those of the moment.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/CanvasSystem.h"

namespace eng::ui {

EventSystem* EventSystem::current() {
    if (!Engine::hasCurrent()) return nullptr;
    CanvasSystem* canvas = Engine::current().subsystem<CanvasSystem>();
    return canvas ? &canvas->eventSystem() : nullptr;
}

bool EventSystem::isPointerOverWidget() const {
    const VirtualInput* input = canvas_.virtualInput();
    if (!input) return false;
    // An advert on screen makes this true for a pointer anywhere, but without pointers the answer
    // is still false.
    for (const PointerState& p : input->pointers)
        if (canvas_.pointerOverWidget(p.position)) return true;
    return false;
}

bool EventSystem::isPointerOverWidget(int pointerId) const {
    const VirtualInput* input = canvas_.virtualInput();
    const PointerState* p = input ? input->pointer(pointerId) : nullptr;
    // An unknown id counts as not over a widget.
    return p && canvas_.pointerOverWidget(p->position);
}

GameObject* EventSystem::currentSelected() const { return canvas_.router().selected(); }

void EventSystem::setSelected(GameObject* object) { canvas_.router().setSelected(object); }

} // namespace eng::ui
