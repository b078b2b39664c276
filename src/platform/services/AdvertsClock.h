#pragma once

#include "platform/core/Subsystem.h"

namespace eng {

class Engine;
class SimulatedAdverts;

/// Runs the simulated adverts on real time each frame, so that a video plays through while the
/// game is paused (time scale 0) and in headless runs. While an advert covers the screen the
/// game's time stands still, as on a phone whose game a video covers; it goes on at the scale
/// it had once the advert is gone.
class AdvertsClock final : public Subsystem {
public:
    AdvertsClock(Engine& engine, SimulatedAdverts& adverts) : engine_(engine), adverts_(adverts) {}
    void input(Engine& engine) override;
    void lateUpdate(float dt) override;

private:
    Engine& engine_;
    SimulatedAdverts& adverts_;
    bool paused_ = false;
    float scaleBefore_ = 1.0f;

    void followAdvert();
};

} // namespace eng
