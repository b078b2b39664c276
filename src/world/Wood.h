#pragma once

#include "world/ToolTap.h"

/// The board nailed in place: sawn loose, it gives way to the loose board "gm_wood" that the
/// player can take.
class Wood : public ToolTap {
public:
    eng::GameObject* wood = nullptr;  // "gm_wood"

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 8.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;
};
