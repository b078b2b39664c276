#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {
class LegacyAnimation;
}

/// One animated button of the animated menu, with a show and a hide clip.
class AnimationControl : public eng::Component {
public:
    eng::LegacyAnimation* menuAnimation = nullptr;
    std::string _ShowAnimation;
    std::string _HideAnimation;

    void ShowAnimation();
    void HideAnimation();
};
