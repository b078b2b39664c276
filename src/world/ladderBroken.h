#pragma once

#include "world/ToolTap.h"

/// The broken ladder, mended with the hammer once the nails were found: the whole ladder
/// "ladderLong811u82" takes its place. The nails stay.
class ladderBroken : public ToolTap {
public:
    eng::GameObject* ladderLong = nullptr;  // "ladderLong811u82"

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 5.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;
};
