#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace eng {

/// Whether a component is of a kind T, as `dynamic_cast` tells, for the searches by kind that
/// run over every object several times a frame. The answer, and where the T sits in the
/// component, depend on the component's class alone: each class is asked once through
/// `dynamic_cast`, and later components of that class are answered from that.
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

private:
    struct Class {
        const std::type_info* type;
        bool is;                // a T
        std::ptrdiff_t offset;  // from the component to its T
    };
    // A handful of classes per kind: a list is quicker to search than a map. One a thread, as
    // the bake's workers may search too.
    static std::vector<Class>& classes() {
        static thread_local std::vector<Class> known;
        return known;
    }
};

} // namespace eng
