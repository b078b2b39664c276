#include "player/Crosshair.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "world/TapRule.h"
#include "world/Tappable.h"

namespace {
// Farther than any tap reaches: the reach itself is tested from the player, as the tap does.
constexpr float kLookDistance = 8.0f;
// How fast the dot follows, per second: quick enough to read as a snap, smooth to the eye.
constexpr float kEase = 18.0f;
} // namespace

void Crosshair::start() {
    Player = engine().find("FPSController");
    Rect = gameObject().getComponent<eng::ui::RectTransform>();
    if (Rect) RestSize = Rect->sizeDelta;
}

eng::GameObject* Crosshair::Focus() const {
    const eng::Camera* camera = eng::Camera::drawing(engine().scene());
    auto* physics = engine().subsystem<eng::PhysicsSystem>();
    if (!camera || !physics || !Player) return nullptr;
    const eng::Transform& view = camera->transform();
    std::optional<eng::RaycastHit> hit = physics->raycast(view.position(), view.forward(), kLookDistance);
    if (!hit || !hit->object) return nullptr;
    for (const auto& c : hit->object->components()) {
        const auto* thing = dynamic_cast<const Tappable*>(c.get());
        if (thing && c->isActiveAndEnabled() && TapRule::InReach(Player, *hit->object, thing->TapReach()))
            return hit->object;
    }
    return nullptr;
}

void Crosshair::update() {
    if (!Rect) return;
    const glm::vec2 target = Focus() ? glm::vec2(FocusSize) : RestSize;
    const float step = std::min(1.0f, kEase * engine().time().unscaledDeltaTime);
    Rect->sizeDelta += (target - Rect->sizeDelta) * step;
}

ENG_REGISTER_COMPONENT(Crosshair, eng::field("FocusSize", &Crosshair::FocusSize))
