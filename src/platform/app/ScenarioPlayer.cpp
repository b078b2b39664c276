#include "platform/app/ScenarioPlayer.h"

#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/Button.h"

namespace eng {

namespace {
// Inputs are due when the run's clock reaches their time, within a fraction of a frame.
constexpr float kDueTolerance = 1e-4f;
constexpr float kTapLength = 0.1f;
} // namespace

ScenarioPlayer::ScenarioPlayer(Engine& engine, std::vector<ScenarioEvent> events, const std::string& dumpFile)
    : engine_(engine), events_(std::move(events)), dumpFile_(dumpFile) {
    if (!dumpFile.empty()) dump_.open(dumpFile, std::ios::out | std::ios::trunc);
    for (const auto& e : events_)
        for (const auto& o : e.objects)
            if (std::find(dumpedObjects_.begin(), dumpedObjects_.end(), o) == dumpedObjects_.end())
                dumpedObjects_.push_back(o);
}

bool ScenarioPlayer::ready(std::string& error) const {
    if (!dumpFile_.empty() && !dump_.is_open()) {
        error = dumpFile_ + ": cannot be written";
        return false;
    }
    return true;
}

float ScenarioPlayer::lastEventTime() const { return events_.empty() ? 0.0f : events_.back().at; }

void ScenarioPlayer::input(Engine&) {
    for (std::size_t i = 0; i < releases_.size();) {
        if (releases_[i].at <= now_ + kDueTolerance) {
            if (releases_[i].screen) {
                if (VirtualInput* vi = engine_.service<VirtualInput>())
                    vi->pointerUp(VirtualInput::mousePointer, releases_[i].point);
            } else if (GameObject* o = releases_[i].object.get()) {
                engine_.sendPointerUp(*o);
            }
            releases_.erase(releases_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (next_ < events_.size() && events_[next_].at <= now_ + kDueTolerance) apply(events_[next_++]);
    // A held joystick adds its direction every frame, after the input system began the frame.
    std::erase_if(joysticks_, [&](const HeldJoystick& j) { return j.until <= now_ + kDueTolerance; });
    if (VirtualInput* vi = engine_.service<VirtualInput>())
        for (const HeldJoystick& j : joysticks_) vi->joystick += j.direction;
}

VirtualInput* ScenarioPlayer::virtualInput(const ScenarioEvent& e) const {
    VirtualInput* vi = engine_.service<VirtualInput>();
    if (!vi) Log::warning("scenario line " + std::to_string(e.line) + ": this run has no input service");
    return vi;
}

void ScenarioPlayer::lateUpdate(float) { now_ += engine_.time().unscaledDeltaTime; }

GameObject* ScenarioPlayer::target(const ScenarioEvent& e) const {
    GameObject* o = engine_.find(e.name);
    if (!o) Log::warning("scenario line " + std::to_string(e.line) + ": no active object '" + e.name + "'");
    return o;
}

void ScenarioPlayer::apply(const ScenarioEvent& e) {
    using K = ScenarioEvent::Kind;
    switch (e.kind) {
    case K::Tap:
        if (GameObject* o = target(e)) {
            engine_.sendPointerDown(*o);
            releases_.push_back({WeakObject(o), now_ + kTapLength});
        }
        break;
    case K::Press:
        if (GameObject* o = target(e)) engine_.sendPointerDown(*o);
        break;
    case K::Release:
        if (GameObject* o = target(e)) engine_.sendPointerUp(*o);
        break;
    case K::Teleport:
        if (GameObject* player = engine_.find("FPSController"))
            player->transform().setPosition(e.position);
        else
            Log::warning("scenario line " + std::to_string(e.line) + ": no \"FPSController\" to teleport");
        break;
    case K::Set:
        for (auto it = e.values.begin(); it != e.values.end(); ++it) {
            std::string error;
            if (!StaticRegistry::instance().set(it.key(), it.value(), error))
                Log::warning("scenario line " + std::to_string(e.line) + ": " + error);
        }
        break;
    case K::Dump:
        writeDump(e.name, e.objects);
        break;
    case K::TapScreen:
        if (VirtualInput* vi = virtualInput(e)) {
            vi->pointerDown(VirtualInput::mousePointer, e.vector);
            releases_.push_back({WeakObject(), now_ + kTapLength, true, e.vector});
        }
        break;
    case K::Joystick:
        if (e.duration > 0.0f) joysticks_.push_back({e.vector, now_ + e.duration});
        break;
    case K::Drag:
        if (VirtualInput* vi = virtualInput(e)) vi->lookDrag += e.vector;
        break;
    case K::Key:
        if (VirtualInput* vi = virtualInput(e)) vi->keyPressed(e.name);
        break;
    case K::Click:
        if (GameObject* o = target(e)) {
            auto* button = o->getComponent<ui::Button>();
            if (!button)
                Log::warning("scenario line " + std::to_string(e.line) + ": '" + e.name + "' is not a button");
            else if (!button->click())
                Log::warning("scenario line " + std::to_string(e.line) + ": button '" + e.name +
                             "' is not clickable now");
        }
        break;
    }
}

void ScenarioPlayer::writeDump(const std::string& label, const std::vector<std::string>& objects) {
    if (!dump_.is_open()) return;
    dump_ << makeDumpRecord(engine_, label, now_, objects).dump() << '\n';
    dump_.flush();
}

void ScenarioPlayer::writeEnd() { writeDump("end", dumpedObjects_); }

} // namespace eng
