#pragma once

#include "world/ToolTap.h"

/// The box: broken with the axe into its pieces, with a noise the granny comes to unless
/// `SoundKick` is cleared.
class ActionBox : public ToolTap {
public:
    bool SoundKick = true;
    void TakeObject() override;

protected:
    float Radius() const override { return 5.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;
};
