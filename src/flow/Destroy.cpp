/*
 * Counts down by frame time; a timer left at 0 removes the object at the first update.
 */
#include "flow/Destroy.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

void Destroy::update() {
    DestroyTimer -= engine().time().deltaTime;
    if (DestroyTimer <= 0.0f) engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(Destroy, eng::field("DestroyTimer", &Destroy::DestroyTimer))
