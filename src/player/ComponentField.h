#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

/// A scene field naming an object whose component of type T a script keeps (the timer that the
/// hand starts, the label a timer writes): {"script": "MeHuman", "TimerManager": "GameTimer"}.
/// The member stays null when the object is missing or has no such component.
template <class T, class C>
eng::FieldInfo componentField(const std::string& name, T* C::*member) {
    return {name, "object name", [name, member](eng::Component& c, const nlohmann::json& j, eng::FieldContext& ctx) {
                std::vector<std::string> names;
                if (auto err = eng::detail::readNames(j, false, names); !err.empty()) return err;
                C* self = &dynamic_cast<C&>(c);
                ctx.references.push_back({name, names, [self, member](const std::vector<eng::GameObject*>& objs) {
                                              eng::GameObject* o = objs.empty() ? nullptr : objs.front();
                                              self->*member = o ? o->getComponent<T>() : nullptr;
                                          }});
                return std::string();
            }};
}
