#pragma once

#include "platform/core/Component.h"

/// One black bar of a chapter's opening: it slides to its home at the screen's edge (down for
/// `Parametr` 1, up for 2) at a thirtieth of the screen height a second, and shows the chapter
/// title "Chapter1" once it is home, at the latest after 10 s.
class CanvasBlack : public eng::Component {
public:
    int Parametr = 1;
    float Speed = 0.0f;
    float PositionTop = 0.0f;
    float PositionBottom = 0.0f;
    bool StateChapter = false;
    float TimeChapter = 10.0f;

    void start() override;
    void update() override;

private:
    void ShowChapter();
};
