#include "platform/physics/TransformSnapshot.h"

#include <cstring>

#include "platform/core/GameObject.h"

namespace eng {

namespace {

// A local placement as three vectors of four floats: the check is then three vector compares,
// which keeps it cheap for the hundreds of colliders tested every step.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int __attribute__((vector_size(16)));

struct Packed {
    Floats4 v[3];
};

Packed pack(const Transform& t) {
    const glm::vec3& p = t.localPosition;
    const glm::quat& r = t.localRotation;
    const glm::vec3& s = t.localScale;
    return Packed{{Floats4{p.x, p.y, p.z, r.x}, Floats4{r.y, r.z, r.w, s.x}, Floats4{s.y, s.z, 0.0f, 0.0f}}};
}

Packed load(const std::array<float, 12>& placement) {
    Packed p;
    std::memcpy(&p, placement.data(), sizeof p);
    return p;
}

// Compared as floats, as `!=` on each component would: -0 equals 0, NaN differs from itself.
bool differs(const Packed& a, const Packed& b) {
    Ints4 d = (a.v[0] != b.v[0]) | (a.v[1] != b.v[1]) | (a.v[2] != b.v[2]);
    return (d[0] | d[1] | d[2] | d[3]) != 0;
}

static_assert(sizeof(Packed) == sizeof(std::array<float, 12>));

} // namespace

void TransformSnapshot::capture(const GameObject& object) {
    chain_.clear();
    for (const GameObject* o = &object; o; o = o->parent()) {
        Local l{o, {}};
        Packed p = pack(o->transform());
        std::memcpy(l.placement.data(), &p, sizeof p);
        chain_.push_back(l);
    }
}

void TransformSnapshot::prefetch(const GameObject& object) const {
    __builtin_prefetch(&object.transform().localPosition);
    __builtin_prefetch(&object.transform().localScale);
    if (!chain_.empty()) __builtin_prefetch(chain_.data());
}

bool TransformSnapshot::changed(const GameObject& object) const {
    const GameObject* o = &object;
    for (const Local& l : chain_) {
        if (l.object != o || differs(load(l.placement), pack(o->transform()))) return true;
        o = o->parent();
    }
    return o != nullptr;
}

} // namespace eng
