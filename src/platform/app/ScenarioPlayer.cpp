/*
 * Plays a list of timed events into a running engine as taps, keys, sticks, walks and other
 * changes, and writes state records as JSON lines. Each frame, input() ends what is over, steers a
 * walk or turn, applies the events now due and adds the held sticks; lateUpdate() then advances
 * the clock and watches for a walk that gets nowhere. Events are taken strictly in list order, and
 * those of a later segment wait until the walk or turn before them is over, their times counting
 * from that moment.
 */
#include "platform/app/ScenarioPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/VirtualInput.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/Button.h"

namespace eng {

namespace {
// Inputs are due when the run's clock reaches their time, within a fraction of a frame.
constexpr float kDueTolerance = 1e-4f;
// Seconds on the run's unscaled clock between the down and the up of a tap or key.
constexpr float kTapLength = 0.1f;
// Walks and turns: what a player's thumbs would do, within what the scripts can tell apart.
constexpr float kWaypointReached = 0.3f;   // metres on the ground
constexpr float kGoalReached = 0.5f;       // metres on the ground from the walk's goal
// Wider than kGoalReached, so a goal slightly off the navigation mesh can still be walked to: a
// path ending 2 m short is followed to its end and counts as arrival.
constexpr float kReachFromPathEnd = 3.0f;  // a path ending farther from its goal is blocked
constexpr float kProgress = 0.1f;          // metres that count as getting on
constexpr float kStuckAfter = 1.5f;        // seconds of game time without getting on
constexpr float kTurnRate = 540.0f;        // degrees a second
constexpr float kFacing = 0.5f;            // degrees: a turn this close is done

// Height is left out, so a difference between an object's origin and the floor does not keep a
// walk from arriving.
float groundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

/// Heading about the vertical axis of a direction, in degrees (0 along +z, 90 along +x).
float headingOf(const glm::vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
/// Elevation of a direction above the horizon, in degrees.
float elevationOf(const glm::vec3& d) { return glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z)))); }
// Signed shortest way round, from -180 to 180 degrees: from 350 to 10 the plain difference is
// -340, and the remainder makes it 20.
float angleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }
} // namespace

// Looks the value up in the registry's "state" dump by name, and falls back to 1 when it is absent
// or not a number.
float ScenarioPlayer::lookSensitivity() {
    const nlohmann::json state = StaticRegistry::instance().dump("state");
    auto it = state.find("Sensitivity");
    return it != state.end() && it->is_number() ? it->get<float>() : 1.0f;
}

// A constructor cannot return a failure, so a dump file that does not open is noticed later by
// ready(). The objects named by the events are gathered once each, in order of first mention, for
// the records that no event asks for: "stuck" and "end".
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

// Covers only segment 0, because later segments start when a walk or turn ends, which is not known
// beforehand. It takes the last such event in the list, so it counts on their times rising.
float ScenarioPlayer::lastEventTime() const {
    float last = 0.0f;
    for (const auto& e : events_)
        if (e.segment == 0) last = e.at;
    return last;
}

// Releases are handled before new events, so a tap applied in this call cannot be let go until a
// later one. Even when a single frame lasts longer than the tap, its down and up fall in different
// frames.
void ScenarioPlayer::input(Engine&) {
    for (std::size_t i = 0; i < releases_.size();) {
        if (releases_[i].at <= now_ + kDueTolerance) {
            if (releases_[i].screen) {
                if (VirtualInput* vi = engine_.service<VirtualInput>())
                    vi->pointerUp(VirtualInput::mousePointer, releases_[i].point);
            } else if (GameObject* o = releases_[i].object.get()) {
                engine_.sendPointerUp(*o);
            }
            // The entry goes even when its object no longer exists, since finished() waits for
            // this list to empty. The index stays put because the next entry has moved into its
            // place.
            releases_.erase(releases_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    VirtualInput* vi = engine_.service<VirtualInput>();
    std::erase_if(keys_, [&](const HeldKey& k) {
        const bool up = k.until <= now_ + kDueTolerance;
        if (up && vi) vi->keyUp(k.name);
        return up;
    });
    // Steering runs before the events, so when a walk ends here the next segment can open in the
    // same frame. A walk started by an event below is first steered in the next frame.
    if (vi) steer(*vi);
    while (next_ < events_.size() && due(events_[next_])) apply(events_[next_++]);
    // A held joystick or stick adds its direction every frame, after the input system began the frame.
    std::erase_if(joysticks_, [&](const HeldJoystick& j) { return j.until <= now_ + kDueTolerance; });
    // Events were applied just above, so a stick pushed this frame already acts in it.
    if (vi)
        for (const HeldJoystick& j : joysticks_) {
            if (j.kind == ScenarioEvent::Kind::LeftStick) vi->leftStick(j.direction);
            else if (j.kind == ScenarioEvent::Kind::RightStick) vi->rightStick(j.direction, engine_.time().unscaledDeltaTime);
            else vi->joystick += j.direction;
        }
}

// Not a pure test: asking about an event of a later segment opens that segment once nothing is
// being steered. If a walk ends at clock 3.2, an event at 0.5 in the next segment is due at 3.7.
bool ScenarioPlayer::due(const ScenarioEvent& e) {
    if (e.segment > segment_) {
        if (steer_.walking || steer_.turning) return false;
        segment_ = e.segment;
        segmentStart_ = now_;
    }
    return segmentStart_ + e.at <= now_ + kDueTolerance;
}

bool ScenarioPlayer::finished() const {
    return next_ == events_.size() && releases_.empty() && keys_.empty() && !steer_.walking && !steer_.turning;
}

// Looks at the last event alone, so segment numbers must not fall along the list.
bool ScenarioPlayer::waitsForWalks() const { return !events_.empty() && events_.back().segment > 0; }

// An event without a name carries its own coordinates. A named object's position is read once, so
// the goal stays where the object stood even if it moves afterwards.
bool ScenarioPlayer::resolve(const ScenarioEvent& e, glm::vec3& point, std::string& label) const {
    if (e.name.empty()) {
        point = e.position;
        label = "[" + std::to_string(point.x) + "," + std::to_string(point.y) + "," + std::to_string(point.z) + "]";
        return true;
    }
    GameObject* o = target(e);
    if (!o) return false;
    point = o->transform().position();
    label = e.name;
    return true;
}

void ScenarioPlayer::startWalk(const ScenarioEvent& e) {
    GameObject* player = engine_.find("FPSController");
    auto* nav = engine_.subsystem<NavigationSystem>();
    glm::vec3 goal;
    std::string label;
    if (!player || !nav || !resolve(e, goal, label)) {
        Log::warning("scenario line " + std::to_string(e.line) + ": no walk (no player, navigation or target)");
        return;
    }
    // A fresh Steering drops any earlier walk or turn, together with its path index and its time
    // without progress.
    steer_ = Steering{};
    steer_.walking = true;
    steer_.target = label;
    steer_.goal = goal;
    steer_.lastPlace = player->transform().position();
    steer_.path = nav->findPath(player->transform().position(), goal);
    // A blocked walk ends at once with the "stuck" record, without waiting for kStuckAfter.
    if (steer_.path.empty() || groundDistance(steer_.path.back(), goal) > kReachFromPathEnd) endWalk(true);
}

void ScenarioPlayer::startTurn(const ScenarioEvent& e) {
    glm::vec3 goal;
    std::string label;
    if (!resolve(e, goal, label)) return;
    steer_.turning = true;
    steer_.goal = goal;
}

// Works only through the virtual stick and look drag, so the game's own scripts move the player. A
// walk pushes the stick and turns the heading; a turn alone drags both heading and elevation. If
// the player is gone, both are given up, as otherwise later segments would wait for ever.
void ScenarioPlayer::steer(VirtualInput& input) {
    if (!steer_.walking && !steer_.turning) return;
    GameObject* player = engine_.find("FPSController");
    if (!player) {
        steer_.walking = steer_.turning = false;
        return;
    }
    const glm::vec3 at = player->transform().position();
    GameObject* eye = engine_.find("CameraFPS");
    // Turns are measured from the camera where there is one, because the elevation of the view may
    // differ from the body's.
    const Transform& view = eye ? eye->transform() : player->transform();
    // At 0.02 s a frame the limit is 10.8 degrees, so a quarter turn is spread over nine frames.
    // The lower bound keeps the limit above zero in a frame of no length.
    const float maxTurn = kTurnRate * std::max(engine_.time().unscaledDeltaTime, 1e-3f);
    // The drag is divided by this below, so it must not be zero.
    const float sensitivity = std::max(lookSensitivity(), 1e-3f);
    glm::vec2 drag{0.0f};
    if (steer_.walking) {
        // Can pass several corners in one frame when they lie close together. The corner left over
        // is at least kWaypointReached away on the ground, so the direction to it has a length and
        // can be normalized.
        while (steer_.next < steer_.path.size() && groundDistance(at, steer_.path[steer_.next]) < kWaypointReached)
            ++steer_.next;
        // Reaching the end of the path counts as arrival even when the goal itself is farther off
        // than kGoalReached.
        if (steer_.next == steer_.path.size() || groundDistance(at, steer_.goal) < kGoalReached) {
            endWalk(false);
            return;
        }
        glm::vec3 to = steer_.path[steer_.next] - at;
        to.y = 0.0f;
        const glm::vec3 dir = glm::normalize(to);
        // The stick is pushed towards the next corner in the body's own frame, so the player
        // walks there at full speed while the view comes round.
        glm::vec3 forward = player->transform().forward();
        // When the body faces straight up or down, nothing is left on the ground to normalize, so
        // +z stands in.
        forward.y = 0.0f;
        forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 right(forward.z, 0.0f, -forward.x);
        // Facing +z, right is +x: a corner due +x gives the stick (1, 0), a pure sidestep, and a
        // corner ahead gives (0, 1).
        input.joystick += glm::vec2(glm::dot(dir, right), glm::dot(dir, forward));
        drag.x = glm::clamp(angleBetween(headingOf(forward), headingOf(dir)), -maxTurn, maxTurn);
    } else {
        const glm::vec3 look = steer_.goal - view.position();
        const float yaw = angleBetween(headingOf(view.forward()), headingOf(look));
        // Elevations lie between -90 and 90 degrees, so unlike the heading this difference needs
        // no wrapping.
        const float pitch = elevationOf(look) - elevationOf(view.forward());
        if (std::fabs(yaw) < kFacing && std::fabs(pitch) < kFacing) {
            steer_.turning = false;
            return;
        }
        drag = {glm::clamp(yaw, -maxTurn, maxTurn), glm::clamp(pitch, -maxTurn, maxTurn)};
    }
    // Dividing by the sensitivity cancels a script's multiplication by it: for 10.8 degrees at
    // sensitivity 2 the drag is 5.4.
    input.lookDrag += drag / sensitivity;
}

// A stuck walk is over as well, so the scenario goes on to its next segment after the warning and
// the record.
void ScenarioPlayer::endWalk(bool stuck) {
    steer_.walking = false;
    if (!stuck) return;
    Log::warning("scenario: the walk to " + steer_.target + " is stuck");
    writeDump("stuck", dumpedObjects_, steer_.target);
}

VirtualInput* ScenarioPlayer::virtualInput(const ScenarioEvent& e) const {
    VirtualInput* vi = engine_.service<VirtualInput>();
    if (!vi) Log::warning("scenario line " + std::to_string(e.line) + ": this run has no input service");
    return vi;
}

// The clock moves on after the frame's input, and by unscaled time, so events still come due while
// the game's time stands still. The stuck timer uses scaled time instead, so a paused game does
// not make a walk look blocked.
void ScenarioPlayer::lateUpdate(float) {
    now_ += engine_.time().unscaledDeltaTime;
    if (!steer_.walking) return;
    GameObject* player = engine_.find("FPSController");
    if (!player) return;
    const glm::vec3 at = player->transform().position();
    // The reference place moves only after more than kProgress, so slow steps add up: at 0.02 m a
    // frame the timer still restarts every few frames, while jitter on the spot does not restart
    // it.
    if (groundDistance(at, steer_.lastPlace) > kProgress) {
        steer_.lastPlace = at;
        steer_.sinceProgress = 0.0f;
    } else if ((steer_.sinceProgress += engine_.time().deltaTime) > kStuckAfter) {
        endWalk(true);
    }
}

GameObject* ScenarioPlayer::target(const ScenarioEvent& e) const {
    GameObject* o = engine_.find(e.name);
    if (!o) Log::warning("scenario line " + std::to_string(e.line) + ": no active object '" + e.name + "'");
    return o;
}

// Runs one event. A missing target or service is logged with its script line and the scenario
// carries on, so one bad line does not end the run.
void ScenarioPlayer::apply(const ScenarioEvent& e) {
    using K = ScenarioEvent::Kind;
    switch (e.kind) {
    case K::Tap:
        if (GameObject* o = target(e)) {
            engine_.sendPointerDown(*o);
            // The object may be destroyed before the tap ends, hence a weak reference and not a
            // pointer.
            releases_.push_back({WeakObject(o), now_ + kTapLength});
        }
        break;
    case K::Press:
        // No release is queued: the object stays pressed until a Release event names it.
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
        // Each value is set on its own, so a refused one is reported and the rest still apply.
        for (auto it = e.values.begin(); it != e.values.end(); ++it) {
            std::string error;
            if (!StaticRegistry::instance().set(it.key(), it.value(), error))
                Log::warning("scenario line " + std::to_string(e.line) + ": " + error);
        }
        break;
    case K::Prefs:
        if (IPreferences* prefs = engine_.service<IPreferences>())
            for (const auto& [key, value] : e.values.items()) {
                // Whole numbers are tried before floats; otherwise a 3 would be stored as a float
                // and not as an int.
                if (value.is_string()) prefs->setString(key, value.get<std::string>());
                else if (auto whole = JsonRead::wholeInt(value)) prefs->setInt(key, *whole);
                else prefs->setFloat(key, *JsonRead::finiteFloat(value));
            }
        else
            Log::warning("scenario line " + std::to_string(e.line) + ": no preferences to set");
        break;
    case K::Dump:
        writeDump(e.name, e.objects);
        break;
    case K::Remove:
        // Switched off at once, so that a line at 0 keeps the object's scripts from starting.
        if (GameObject* o = target(e)) {
            o->setActive(false);
            engine_.destroy(*o);
        }
        break;
    case K::WalkTo:
        startWalk(e);
        break;
    case K::LookAt:
        startTurn(e);
        break;
    case K::TapScreen:
        if (VirtualInput* vi = virtualInput(e)) {
            vi->pointerDown(VirtualInput::mousePointer, e.vector);
            // The empty object and the flag mark a screen tap; the point is kept so that the
            // finger lifts where it went down.
            releases_.push_back({WeakObject(), now_ + kTapLength, true, e.vector});
        }
        break;
    case K::Joystick:
    case K::LeftStick:
    case K::RightStick:
        // Only queued here: input() adds the direction each frame until the time is up. A push
        // without a duration has no effect.
        if (e.duration > 0.0f) joysticks_.push_back({e.vector, now_ + e.duration, e.kind});
        break;
    case K::Drag:
        if (VirtualInput* vi = virtualInput(e)) vi->lookDrag += e.vector;
        break;
    case K::Key:
    case K::Hold:
        // A key is pressed as a finger would: down now, up after a tap's length or the hold.
        if (VirtualInput* vi = virtualInput(e)) {
            vi->keyDown(e.name);
            // A Hold of 2 s applied at clock 1.0 lets go at 3.0; a Key lets go at 1.1.
            keys_.push_back({e.name, now_ + (e.kind == K::Hold ? e.duration : kTapLength)});
        }
        break;
    case K::Click:
        // Calls the button directly instead of sending pointer events, so there is no release to
        // queue.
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

// Does nothing in a run without a dump file, so callers need not check.
void ScenarioPlayer::writeDump(const std::string& label, const std::vector<std::string>& objects,
                               const std::string& target) {
    if (!dump_.is_open()) return;
    nlohmann::json record = makeDumpRecord(engine_, label, now_, objects);
    if (!target.empty()) record["target"] = target;
    dump_ << record.dump() << '\n';
    // Flushed after each record, so those already written are in the file even if the run breaks
    // off later.
    dump_.flush();
}

// Covers every object that any event listed, whichever record first asked for it.
void ScenarioPlayer::writeEnd() { writeDump("end", dumpedObjects_); }

} // namespace eng
