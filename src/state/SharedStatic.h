#pragma once

#include <string>

#include "platform/core/StaticRegistry.h"

/// Names a shared static for scenario dumps and sets, and remembers its program-start value so
/// that `eng::StaticRegistry::instance().resetAll()` puts it back.
/// Call it from a static initialiser placed after the static's definition.
template <class T>
void shareStatic(const std::string& group, const std::string& name, T& value) {
    eng::StaticRegistry& registry = eng::StaticRegistry::instance();
    registry.add(group, name, &value);
    registry.addReset([&value, start = value] { value = start; });
}

// A class's shared statics are listed once, in a macro `HUMAN_PA_STATICS(X, Owner)` whose
// body calls `X(Owner, type, name, start)` for each, one a line, with its comment as /* ... */.
// The class declares them with `SHARED_STATICS_DECLARE(HUMAN_PA_STATICS)`; one source file
// defines them with their start values and gives each its dump, set and reset entry under
// `prefix` + its name with `SHARED_STATICS_DEFINE(HUMAN_PA_STATICS, HumanPaStatics, "state", "HumanPa.")`.
// Entries register in list order, after the definitions, so that the reset values are those of
// program start.

#define SHARED_STATIC_DECLARE_ONE(Owner, type, name, start) static type name;
#define SHARED_STATIC_DEFINE_ONE(Owner, type, name, start) type Owner::name{start};
#define SHARED_STATIC_SHARE_ONE(Owner, type, name, start) shareStatic(sharedGroup, sharedPrefix + #name, Owner::name);
#define SHARED_STATIC_ADDRESS_ONE(Owner, type, name, start) &Owner::name,
#define SHARED_STATIC_COUNT_ONE(Owner, type, name, start) +1

#define SHARED_STATICS_DECLARE(LIST) LIST(SHARED_STATIC_DECLARE_ONE, )

#define SHARED_STATICS_DEFINE(LIST, Owner, group, prefix) \
    LIST(SHARED_STATIC_DEFINE_ONE, Owner)                 \
    namespace {                                           \
    const bool Owner##Shared = [] {                       \
        const std::string sharedGroup = group;            \
        const std::string sharedPrefix = prefix;          \
        LIST(SHARED_STATIC_SHARE_ONE, Owner)              \
        return true;                                      \
    }();                                                  \
    }
