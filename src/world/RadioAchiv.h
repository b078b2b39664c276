#pragma once

#include "world/ToolTap.h"

namespace eng {
class AudioSource;
}

/// The radio: it plays unheard from the start; each tap switches it on or off, and the first
/// tap of all earns the radio's achievement.
class RadioAchiv : public ToolTap {
public:
    eng::AudioSource* AudioSource1 = nullptr;

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 3.0f; }
};
