#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "state/ComfortSettings.h"
#include "state/VariblesGlobal.h"

/// Shakes the gamepad at the blow of a catch (the blood overlay coming up while a pursuer holds
/// the player), unless the player turned vibration off.
class CatchRumble : public eng::Component {
public:
    float strength = 0.8f;
    float seconds = 0.6f;

    void update() override {
        const bool blow = VariblesGlobal::tCanvasBlood == 1 && VariblesGlobal::PlayerHide == 1;
        if (blow && !wasBlow_ && ComfortSettings::Current().Vibration != 0.0f)
            if (auto* input = engine().service<eng::VirtualInput>()) input->rumbles.push_back({strength, seconds});
        wasBlow_ = blow;
    }

private:
    bool wasBlow_ = false;
};

ENG_REGISTER_COMPONENT(CatchRumble, eng::field("strength", &CatchRumble::strength),
                       eng::field("seconds", &CatchRumble::seconds))
