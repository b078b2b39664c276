#pragma once

#include <string>

#include "platform/core/Component.h"

/// The chapter loader: after an interstitial (or at once), the loading panel; the chapter
/// scene one second later.
class selectchapter : public eng::Component {
public:
    std::string chapter;
    std::string NameChapter;
    int state = 0;
    float timerLoad = 0.0f;

    void Chapter1();
    void Chapter2();
    void Chapter3();
    /// The loading panel; the chapter loads a second later.
    void OnChapter();

    void update() override;

private:
    void choose(const char* scene);
};
