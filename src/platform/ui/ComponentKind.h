#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng::ui {

/// The components of a kind on an object, as `GameObject::getComponents` finds them, for the
/// interface's walks over every widget several times a frame. Whether a component is of a
/// kind, and where that part of it sits, depends on its class alone: each class is asked once
/// through `dynamic_cast`, and later components of that class are answered from that.
template <class T>
class ComponentKind {
public:
    /// The component as a T, or null when it is none.
    static T* of(Component& c) {
        const std::type_info* type = &typeid(c);
        for (const Class& k : classes())
            if (k.type == type) return k.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + k.offset) : nullptr;
        T* t = dynamic_cast<T*>(&c);
        classes().push_back({type, t != nullptr, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c) : 0});
        return t;
    }

    /// The first switched-on component of the kind on an object, or null.
    static T* enabledOn(const GameObject& object) {
        for (const auto& c : object.components())
            if (T* t = of(*c); t && t->enabled()) return t;
        return nullptr;
    }

    /// The first component of the kind on an object, or null.
    static T* on(const GameObject& object) {
        for (const auto& c : object.components())
            if (T* t = of(*c)) return t;
        return nullptr;
    }

private:
    struct Class {
        const std::type_info* type;
        bool is;               // a T
        std::ptrdiff_t offset;  // from the component to its T
    };
    // A handful of classes per kind: a list is quicker to search than a map.
    static std::vector<Class>& classes() {
        static std::vector<Class> known;
        return known;
    }
};

} // namespace eng::ui
