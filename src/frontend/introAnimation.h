#pragma once

#include <vector>

#include "frontend/Playchapter.h"
#include "platform/core/Component.h"

/// The introduction: its panels shown one at a time, with a pause of a second to the hiding and
/// another to the showing between two panels.
class introAnimation : public eng::Component {
public:
    int index = 0;
    std::vector<Playchapter> chapters;

    /// The panel change: wait 1 s, hide every panel, wait 1 s, show the next one.
    void playNextChapter();
    void hideALL();

    void start() override;

private:
    void showNext();
};
