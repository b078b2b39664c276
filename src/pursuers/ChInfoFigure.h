#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
} // namespace eng

/// What the character viewer's three figures share: the figure turns on the spot at 40 degrees
/// a second, walking, its catch camera hidden. An animation is set as the pursuers set theirs
/// (all parameters false, then the named one true), leaving the footsteps' volume alone.
class ChInfoFigure : public eng::Component {
public:
    eng::AudioSource* StepSound = nullptr;
    eng::GameObject* Camera = nullptr;
    std::optional<std::string> AnimT2;
    float Yrot = 0.0f;

    void onEnable() override;
    void start() override;
    void update() override;

protected:
    ChInfoFigure(std::vector<std::string> parameters, std::string walk, std::string cameraName, bool muteSteps);
    void SetAnimate(const std::string& name);

private:
    std::vector<std::string> parameters_;
    std::string walk_;
    std::string cameraName_;
    bool muteSteps_;
};
