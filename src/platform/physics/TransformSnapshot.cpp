#include "platform/physics/TransformSnapshot.h"

#include "platform/core/GameObject.h"

namespace eng {

void TransformSnapshot::capture(const GameObject& object) {
    chain_.clear();
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Transform& t = o->transform();
        chain_.push_back({o, t.localPosition, t.localRotation, t.localScale});
    }
}

bool TransformSnapshot::changed(const GameObject& object) const {
    std::size_t i = 0;
    for (const GameObject* o = &object; o; o = o->parent(), ++i) {
        if (i >= chain_.size()) return true;
        const Local& l = chain_[i];
        const Transform& t = o->transform();
        if (l.object != o || l.position != t.localPosition || l.rotation != t.localRotation || l.scale != t.localScale)
            return true;
    }
    return i != chain_.size();
}

} // namespace eng
