#pragma once

#include <vector>

#include "platform/core/Subsystem.h"

namespace eng {

class Animator;
class Engine;
class LegacyAnimation;

/// Steps the running animators and legacy animations each frame, after the scripts' update
/// and the timed sequences, on scaled time (a paused game holds its poses).
class AnimationSystem : public Subsystem {
public:
    /// Components register while they run.
    void add(Animator& animator);
    void remove(Animator& animator);
    void add(LegacyAnimation& animation);
    void remove(LegacyAnimation& animation);

    void lateUpdate(float dt) override;

private:
    std::vector<Animator*> animators_;
    std::vector<LegacyAnimation*> animations_;
    bool stepping_ = false;
};

/// Adds the animation subsystem to an engine.
AnimationSystem& installAnimation(Engine& engine);

} // namespace eng
