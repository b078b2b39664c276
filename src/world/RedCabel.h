#pragma once

#include <string>

#include "world/ToolTap.h"

/// The red cable, cut with the wire cutters: in chapter one it switches off the first camera
/// alarm zone; in chapter two it frees the chapter-two door and shows its code sign.
class RedCabel : public ToolTap {
public:
    eng::GameObject* CodeDoorGreen = nullptr;
    std::string sceneName;

    void start() override;
    void TakeObject() override;

protected:
    float Radius() const override { return 3.0f; }
    bool Accepts() const override;
};
