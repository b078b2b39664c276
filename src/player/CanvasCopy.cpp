/*
 * Names the copy so that later lookups, such as CameraZone's for "IcoCamera", can find it.
 */
#include "player/CanvasCopy.h"

#include "platform/core/Engine.h"

eng::GameObject* CanvasCopy::Create(eng::Engine& engine, const std::string& resourcePath, const std::string& name) {
    eng::GameObject* copy = engine.instantiate(resourcePath, engine.find("Canvas"));
    if (copy) copy->setName(name);
    return copy;
}
