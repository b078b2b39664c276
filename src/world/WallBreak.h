#pragma once

#include "world/ToolTap.h"

/// A wall broken with the hammer: always loud.
class WallBreak : public ToolTap {
public:
    void TakeObject() override;

protected:
    float Radius() const override { return 5.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;
};
