#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Animator;
} // namespace eng

/// What the figures and dogs of the bad-ending films share: the animation switch of the
/// pursuers, without their footsteps (the films have none).
class FilmPose : public eng::Component {
public:
    /// Sets one of the bool animation parameters and clears the others; repeating the last
    /// name does nothing.
    void SetAnimate(const std::string& name);

    std::optional<std::string> AnimT2;

protected:
    /// `bools`: the animator's parameters in the order they are cleared.
    explicit FilmPose(std::vector<std::string> bools) : bools_(std::move(bools)) {}
    /// The animator of the figure, looked up once at start.
    void FindAnimator();

private:
    eng::Animator* animator_ = nullptr;
    std::vector<std::string> bools_;
};
