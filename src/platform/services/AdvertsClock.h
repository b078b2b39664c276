#pragma once

#include "platform/core/Subsystem.h"

namespace eng {

class Engine;
class SimulatedAdverts;

/// Runs the simulated adverts on real time each frame, so that a video plays through while the
/// game is paused (time scale 0) and in headless runs.
class AdvertsClock final : public Subsystem {
public:
    AdvertsClock(Engine& engine, SimulatedAdverts& adverts) : engine_(engine), adverts_(adverts) {}
    void lateUpdate(float dt) override;

private:
    Engine& engine_;
    SimulatedAdverts& adverts_;
};

} // namespace eng
