#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {

/// Drives the poses of a figure's parts (its named children) from an animation controller:
/// scripts set bool, int and trigger parameters, the controller's transitions pick a state,
/// and the parts blend into that state's pose over the transition's blend time.
///
/// Scene field "controller": the controller itself (see `AnimatorController`), or the name of
/// a shared one in scenes/controllers/<name>.json. Parameters that the controller does not
/// declare are reported once and ignored.
class Animator : public Component {
public:
    bool setBool(const std::string& name, bool value);
    bool getBool(const std::string& name);
    bool setInteger(const std::string& name, int value);
    int getInteger(const std::string& name);
    bool setTrigger(const std::string& name);
    bool resetTrigger(const std::string& name);

    /// The name of the state it is in ("" without a usable controller).
    std::string currentState();

    /// Uses this controller (the scene field does the same).
    void setController(std::shared_ptr<const AnimatorController> controller);
    /// Uses the controller in scenes/controllers/<name>.json, read when first needed.
    void setControllerName(std::string name);

    /// Takes transitions and poses the parts (the animation system calls it once a frame).
    void step(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Part {
        std::string path;
        WeakObject object;
        Placement rest;
        Placement from;  // where the blend into the current state started
    };
    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerName_;
    AnimatorParameters parameters_;
    std::optional<AnimatorStateMachine> machine_;
    std::vector<Part> parts_;
    float blendTime_ = 0.0f;
    float blendElapsed_ = 0.0f;
    std::set<std::string> reported_;

    bool ready();
    bool check(bool known, const std::string& name, const char* kind);
    void reportOnce(const std::string& line);
};

} // namespace eng
