#pragma once

#include "platform/core/Component.h"

namespace eng {

class AudioSource;

/// For sound templates: plays the object's AudioSource once and destroys the object when its
/// clip has ended. If the clip cannot play (no audio subsystem, a missing file) the object goes
/// in its first frame.
class PlayOnceAndRemove : public Component {
public:
    void start() override;
    void update() override;

private:
    AudioSource* source_ = nullptr;
};

} // namespace eng
