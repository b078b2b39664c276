#pragma once

#include "world/ToolTap.h"

/// The big piece of meat: cut with the knife, a piece ("gm_meat") drops below it, again at
/// every cut.
class meatbig : public ToolTap {
public:
    void TakeObject() override;

protected:
    float Radius() const override { return 3.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;
};
