#pragma once

/// The dip of the view on landing: the offset sinks to `BobAmount` and comes back up, each half
/// over `BobDuration` seconds.
class LandingBob {
public:
    float BobDuration = 0.15f;
    float BobAmount = 0.1f;

    /// Starts a dip (a running one starts over).
    void DoBobCycle();
    void Step(float dt);
    /// How far the view is lowered now.
    float Offset() const { return offset_; }

private:
    float elapsed_ = -1.0f;  // negative: no dip
    float offset_ = 0.0f;
};
