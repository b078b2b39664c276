#pragma once

#include "world/ToolTap.h"

/// The car without its front wheels and petrol: brought to it, each wheel is mounted and the
/// can poured; then it judges what is still missing and, with the key in the hand, carries
/// the player away to the ending "final", recording its chapter as the progress.
class ActionCar : public ToolTap {
public:
    /// The chapter this car ends (scene): its escape raises `VariblesGlobal::Level` to it.
    int Chapter = 1;
    eng::GameObject* NormalCar1_FrontLeftWheel = nullptr;
    eng::GameObject* NormalCar1_FrontRightWheel = nullptr;

    void start() override;
    void TakeObject() override;
    void SoundComplete();

protected:
    float Radius() const override { return 5.0f; }

private:
    void Mount(const char* item, eng::GameObject* wheel);
    void Escape();
};
