#pragma once

#include "platform/core/Component.h"

namespace eng {
class LegacyAnimation;
}

/// One chapter card of the animated menu: its clips "Chapter N show" and "Chapter N hide".
class SelectChapter : public eng::Component {
public:
    eng::LegacyAnimation* menuAnimation = nullptr;
    int index = 1;

    void showChapter();
    void hideChapter();
};
