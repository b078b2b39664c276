#pragma once

#include <string>

#include "platform/core/Component.h"
#include "world/Tappable.h"

namespace eng {
class GameObject;
}

/// One button of the code keypad: types `NameB` into `VariblesGlobal::CODEnumber` (the last
/// four characters count); when they equal this game's code, the lamp turns green and
/// the code door opens from then on, for the rest of the run.
class CODE : public eng::Component, public Tappable {
public:
    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;

    /// Types this button's text.
    void TakeObject();
    float TapReach() const override;

    std::string NameB;

private:
    void SetPressedIn(bool in);

    eng::GameObject* Player = nullptr;
    eng::GameObject* CodeColorRed = nullptr;
    eng::GameObject* CodeColorGreen = nullptr;
    float PositionX = 0.0f;
    float clickTime = 0.0f;
    bool ActivateCode = false;
};
