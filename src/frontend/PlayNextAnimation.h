#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class LegacyAnimation;
}
class introAnimation;

/// One panel of the introduction: plays the panel's clips one after another, each `time`
/// seconds after the call that asks for it; the clips' events call its operations.
class PlayNextAnimation : public eng::Component {
public:
    eng::LegacyAnimation* Animator = nullptr;
    int index = 0;
    int time = 1;
    ::introAnimation* introAnimation = nullptr;  // set by the owner at its start
    std::vector<std::string> chapters;         // the panel's clips, in playing order

    /// After `time` seconds, the next clip.
    void playNext();
    /// The owner's panel change.
    void playNextChapter();
    /// Records "forstStart" and loads "MainMenu" `time` seconds later.
    void finish();

    void start() override;
};
