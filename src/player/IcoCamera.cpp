/*
 * Drives the size of a square icon back and forth with a signed step that turns round at the two
 * limits.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

/// The camera warning icon: pulses between 140 and 180 interface pixels.
class IcoCamera : public eng::Component {
public:
    float Size = 140.0f;
    float SizePlus = 0.0f;

    void update() override {
        if (auto* rect = gameObject().getComponent<eng::ui::RectTransform>()) rect->sizeDelta = {Size, Size};
        float dt = engine().time().deltaTime;
        // The step is set only at a limit and kept in between: a 0.02 s frame at the turn gives
        // 1.4 pixels for each frame of that sweep.
        if (Size <= 140.0f) SizePlus = PulseRate * dt;
        if (Size >= 180.0f) SizePlus = -PulseRate * dt;
        Size += SizePlus;
    }

private:
    static constexpr float PulseRate = 70.0f;
};

ENG_REGISTER_COMPONENT(IcoCamera)
