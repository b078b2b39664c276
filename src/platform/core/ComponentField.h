#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace eng {

/// A field naming an object of the scene, holding that object's component of type T (null
/// when the object has none): `componentField("musicSource", &AudioManager::musicSource)`.
template <class C, class T>
    requires std::derived_from<T, Component>
FieldInfo componentField(const std::string& name, T* C::*member) {
    return {name, "object name", [name, member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                std::vector<std::string> names;
                if (auto err = detail::readNames(j, false, names); !err.empty()) return err;
                C* self = &dynamic_cast<C&>(c);
                ctx.references.push_back({name, names, [self, member](const std::vector<GameObject*>& objects) {
                                              GameObject* object = objects.empty() ? nullptr : objects.front();
                                              self->*member = object ? object->getComponent<T>() : nullptr;
                                          }});
                return std::string();
            }};
}

} // namespace eng
