#pragma once

#include <set>
#include <string>

#include "platform/core/Component.h"

/// Captions of the sounds the player hears, shown on the interface's caption board at the
/// lower middle of the screen, each naming where its sound is from the view. They follow the
/// preferences at once, read every frame: "Captions" (1 on, 0 off; off when missing) and
/// "CaptionSize" (0 small, 1 middle, 2 large; middle when missing). Turning them off takes
/// the lines off at once. A caption key that the caption table lacks is said once in the log
/// and its sound goes uncaptioned.
class SoundCaptions : public eng::Component {
public:
    static constexpr const char* kCaptionsKey = "Captions";
    static constexpr const char* kCaptionSizeKey = "CaptionSize";

    void update() override;

private:
    std::set<std::string> unknownKeys_;
};
