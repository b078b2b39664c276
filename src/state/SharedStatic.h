#pragma once

#include "platform/core/StaticRegistry.h"

/// Names a shared static for scenario dumps and sets, and remembers its program-start value so
/// that `eng::StaticRegistry::instance().resetAll()` puts it back.
/// Call it from a static initialiser placed after the static's definition.
template <class T>
void shareStatic(const char* group, const char* name, T& value) {
    eng::StaticRegistry& registry = eng::StaticRegistry::instance();
    registry.add(group, name, &value);
    registry.addReset([&value, start = value] { value = start; });
}
