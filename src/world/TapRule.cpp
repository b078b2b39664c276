#include "world/TapRule.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace {
// Positions and the clock are floats summed frame by frame: a thing placed exactly at the
// radius, or a release exactly 0.3 s after its press, must not fall out by rounding.
constexpr float DistanceSlack = 1e-3f;
constexpr float TimeSlack = 1e-3f;
} // namespace

bool TapRule::InReach(const eng::GameObject* player, const eng::GameObject& object, float radius) {
    if (!player) return false;
    float d = glm::distance(player->transform().position(), object.transform().position());
    return d <= radius + DistanceSlack;
}

float TapRule::Now(const eng::Component& self) { return self.engine().time().time; }

bool TapRule::InTime(const eng::Component& self, float clickTime) {
    return Now(self) - clickTime <= MaxTapSeconds + TimeSlack;
}

bool TapRule::Press(const eng::Component& self, const eng::GameObject* player, float radius, float& clickTime) {
    if (!InReach(player, self.gameObject(), radius)) return false;
    clickTime = Now(self);
    return true;
}

bool TapRule::Release(const eng::Component& self, const eng::GameObject* player, float radius, float clickTime) {
    return InTime(self, clickTime) && InReach(player, self.gameObject(), radius);
}
