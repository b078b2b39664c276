#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/anim/Keyframes.h"

namespace eng {

/// What a clip does when it reaches its end.
enum class WrapMode {
    Once,          ///< stops, leaving the last values
    Loop,          ///< starts over
    PingPong,      ///< plays backwards, then forwards again
    ClampForever,  ///< holds the last values and counts as playing
};

/// The property a track of a clip drives.
enum class ClipProperty { Position, Rotation, Scale, Alpha };

/// One animated property of one object: the object is a path of child names below the
/// animated object ("" for the object itself).
struct ClipTrack {
    std::string path;
    ClipProperty property;
    /// Positions, Euler angles in degrees or scales; or an alpha.
    std::variant<KeyframeCurve<glm::vec3>, KeyframeCurve<float>> curve;
};

/// A moment of a clip at which an operation is called by name: on the animated object's
/// scripts, or on those of the scene object `target` (an operation the scenes can bind, with an
/// optional fixed argument).
struct ClipEvent {
    float time;
    std::string function;
    std::string target;
    nlohmann::json argument;
};

/// A named clip of keyframed tracks and events, played by a `LegacyAnimation`.
///
/// Scene form: {"wrapMode": "once" | "loop" | "pingPong" | "clampForever", "length": seconds
/// (default: the last key or event), "tracks": [{"path": "Panel/Title", "property":
/// "position" | "rotation" | "scale" | "alpha", "interpolation": "linear" | "step" | "smooth",
/// "keys": [[time, [x, y, z]] or [time, alpha], ...]}], "events": [{"time": t, "function": "Name",
/// "target": "Object" (optional), "argument": value (optional)}]}
class LegacyClip {
public:
    /// Reads a clip; nullopt with the reason in `error` (naming the clip and the bad entry).
    static std::optional<LegacyClip> parse(const std::string& name, const nlohmann::json& j, std::string& error);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrap_; }
    const std::vector<ClipTrack>& tracks() const { return tracks_; }
    /// In time order.
    const std::vector<ClipEvent>& events() const { return events_; }

    /// The clip time to show after `elapsed` seconds of playing.
    float sampleTime(float elapsed) const;
    /// True once a clip that plays once has played to its end.
    bool finishedAt(float elapsed) const { return wrap_ == WrapMode::Once && elapsed >= length_; }
    /// Calls `fire` for every event met while playing on from `from` to `to` seconds, in order:
    /// those after `from` up to and including `to` (a negative `from` includes events at 0).
    /// A looping clip meets its events once per round.
    void eventsBetween(float from, float to, const std::function<void(const ClipEvent&)>& fire) const;

private:
    std::string name_;
    float length_ = 0.0f;
    WrapMode wrap_ = WrapMode::Once;
    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
};

} // namespace eng
