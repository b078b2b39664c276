#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace test {

/// What a fixture's find helper throws when the object or component it needs is missing.
/// GoogleTest fails the running test with the message and goes on with the next one, where a
/// null reference would crash the whole run.
class Missing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object, or a failure naming it.
inline eng::GameObject& require(eng::GameObject* object, std::string_view name) {
    if (!object) throw Missing("no object \"" + std::string(name) + "\" in the scene");
    return *object;
}

/// The scene's object of that name or path, shown or hidden, or a failure naming it.
inline eng::GameObject& require(eng::Engine& engine, std::string_view name) {
    eng::GameObject* object = engine.scene().findIncludingInactive(name);
    if (!object) throw Missing("no object \"" + std::string(name) + "\" in scene \"" + engine.scene().name() + "\"");
    return *object;
}

/// The object's component of a type, or a failure naming the object and what was asked for.
template <class C>
C& require(eng::GameObject& object, std::string_view what) {
    C* component = object.getComponent<C>();
    if (!component) throw Missing("object \"" + object.name() + "\" has no " + std::string(what));
    return *component;
}

} // namespace test
