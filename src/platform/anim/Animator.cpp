/*
 * Turns a controller into placements on the object's parts. The setters only note which controller
 * to use; ready() builds the state machine, the parameters and the part list on first need, and
 * the parameter calls, currentState() and step() go through it first. On a transition step()
 * records where the parts stand, then moves them from there towards the current state's pose.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace eng {

namespace {
Placement placementOf(const Transform& t) { return {t.localPosition, t.localRotation, t.localScale}; }
} // namespace

// Dropping the machine makes the next ready() start over, so parameter values set until now are
// lost.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    controllerName_.clear();
    machine_.reset();
}

void Animator::setControllerName(std::string name) {
    // ready() reads the file only while no controller is held, so the old one has to go first.
    controller_.reset();
    controllerName_ = std::move(name);
    machine_.reset();
}

bool Animator::ready() {
    if (machine_) return true;
    if (!controller_ && !controllerName_.empty()) {
        const auto file = engine().resources().root() / "scenes" / "controllers" / (controllerName_ + ".json");
        std::string error;
        auto json = Resources::readJson(file, error);
        std::optional<AnimatorController> parsed;
        if (json) JsonRead::guard([&] { return (parsed = AnimatorController::parse(*json, error)).has_value(); }, file, error);
        if (!parsed) {
            reportOnce("animator of '" + gameObject().path() + "' has no controller: " + error);
            // With the name cleared, later calls return false without reading the file again each
            // frame.
            controllerName_.clear();
            return false;
        }
        controller_ = std::make_shared<const AnimatorController>(std::move(*parsed));
    }
    if (!controller_) return false;
    // This is a copy: the controller is const and may be shared, while the values belong to this
    // animator.
    parameters_ = controller_->parameters();
    machine_.emplace(controller_);
    parts_.clear();
    for (const std::string& path : controller_->parts()) {
        // An empty path stands for the animator's own object.
        GameObject* part = path.empty() ? &gameObject() : gameObject().findChild(path);
        if (!part) {
            reportOnce("animator of '" + gameObject().path() + "': no part '" + path + "' below it");
            continue;
        }
        // Rest is the placement the part has at this moment, and a state that does not name the
        // part brings it back here.
        const Placement rest = placementOf(part->transform());
        parts_.push_back({path, WeakObject(part), rest, rest});
    }
    // A blend time of 0 gives full weight in step(), so the default state's pose shows at once.
    blendTime_ = 0.0f;
    blendElapsed_ = 0.0f;
    return true;
}

void Animator::reportOnce(const std::string& line) {
    // insert() reports whether the line was new, so a problem met every frame is logged once per
    // animator.
    if (reported_.insert(line).second) Log::warning(line);
}

bool Animator::check(bool known, const std::string& name, const char* kind) {
    if (!known && machine_)
        reportOnce("animator of '" + gameObject().path() + "' has no " + kind + " parameter '" + name + "'");
    return known;
}

bool Animator::setBool(const std::string& name, bool value) {
    // The order matters: ready() may replace parameters_, so the value must be written after it.
    return ready() && check(parameters_.setBool(name, value), name, "bool");
}
bool Animator::getBool(const std::string& name) { return ready() && parameters_.getBool(name); }
bool Animator::setInteger(const std::string& name, int value) {
    return ready() && check(parameters_.setInteger(name, value), name, "int");
}
int Animator::getInteger(const std::string& name) { return ready() ? parameters_.getInteger(name) : 0; }
bool Animator::setTrigger(const std::string& name) {
    return ready() && check(parameters_.setTrigger(name), name, "trigger");
}
bool Animator::resetTrigger(const std::string& name) {
    return ready() && check(parameters_.resetTrigger(name), name, "trigger");
}

std::string Animator::currentState() { return ready() ? machine_->current().name : std::string(); }

void Animator::step(float dt) {
    if (!ready()) return;
    const AnimatorTransition* taken = machine_->step(dt, parameters_);
    if (taken) {
        blendTime_ = taken->blend;
        blendElapsed_ = 0.0f;
        // The blend starts from the live placements, not from the old state's pose, so a
        // transition taken halfway through another blend causes no jump.
        for (Part& part : parts_)
            if (GameObject* o = part.object.get()) part.from = placementOf(o->transform());
    } else {
        blendElapsed_ += dt;
    }
    // The share of the blend done, eased at both ends by the next line: 0.1 s into a 0.25 s blend
    // gives 0.4, then 0.16 * 2.2 = 0.352.
    float w = blendTime_ > 0.0f ? std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f) : 1.0f;
    w = w * w * (3.0f - 2.0f * w);

    const AnimatorState& state = machine_->current();
    for (const Part& part : parts_) {
        GameObject* o = part.object.get();
        // A part destroyed since ready() is skipped.
        if (!o) continue;
        auto motion = state.parts.find(part.path);
        const Placement target = motion == state.parts.end()
                                     ? part.rest
                                     : motion->second.at(part.rest, machine_->timeInState(), state.period);
        const Placement now = w >= 1.0f ? target : blendPlacements(part.from, target, w);
        Transform& t = o->transform();
        t.localPosition = now.position;
        t.localRotation = now.rotation;
        t.localScale = now.scale;
    }
}

void Animator::onEnable() {
    if (auto* system = engine().subsystem<AnimationSystem>()) system->add(*this);
}

void Animator::onDisable() {
    if (auto* system = engine().subsystem<AnimationSystem>()) system->remove(*this);
}

// A name is only stored here, so a missing file shows up at first use, while a controller written
// in the scene is parsed now and its error returned. An empty text means success.
ENG_REGISTER_COMPONENT(Animator, customField<Animator>("controller", "controller or controller name",
                                                       [](Animator& a, const nlohmann::json& j) -> std::string {
                                                           if (j.is_string()) {
                                                               a.setControllerName(j.get<std::string>());
                                                               return {};
                                                           }
                                                           std::string error;
                                                           auto c = AnimatorController::parse(j, error);
                                                           if (!c) return error;
                                                           a.setController(std::make_shared<const AnimatorController>(
                                                               std::move(*c)));
                                                           return {};
                                                       }))

} // namespace eng
