#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

/// The start button of the animated menu: the loading panel, then the chapter screen.
class starttheGAME : public eng::Component {
public:
    eng::GameObject* PanelLoad = nullptr;

    void StartGame();
    void OnCloseAds();
};
