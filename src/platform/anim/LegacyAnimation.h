#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/LegacyClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {

/// Plays named clips on an object and the children below it, one clip at a time: keyframed
/// positions, rotations, scales and alphas, and events that call an operation by name on the
/// object's scripts (those implementing `IAnimationEventReceiver`). On interface objects a
/// position moves the anchored position (x, y), and an alpha fades the object's canvas group,
/// or else its graphic's colour.
///
/// Scene fields: "clips" {name: clip, see `LegacyClip`}, "clip" (the default clip) and
/// "playAutomatically" (play the default clip whenever the component is enabled).
class LegacyAnimation : public Component {
public:
    std::string clip;
    bool playAutomatically = true;

    /// Adds or replaces a clip.
    void addClip(LegacyClip clip);
    const LegacyClip* findClip(const std::string& name) const;

    /// Starts the named clip from its beginning, stopping the one that played. False, with a
    /// log line, if there is no such clip.
    bool play(const std::string& name);
    /// Plays the default clip.
    bool play() { return play(clip); }
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const { return playing_.has_value(); }
    /// Stops playing; the animated values stay where they are.
    void stop();

    /// Moves the playing clip on (the animation system calls it once a frame).
    void step(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Playing {
        std::shared_ptr<const LegacyClip> clip;
        std::vector<WeakObject> targets;  // one per track
        float elapsed = 0.0f;
        bool fresh = true;  // no step yet: events at 0 are still due
    };
    std::map<std::string, std::shared_ptr<const LegacyClip>> clips_;
    std::optional<Playing> playing_;
    unsigned generation_ = 0;  // changes with every play and stop
    std::set<std::string> reported_;

    void sample(const Playing& p, float time);
    void send(const LegacyClip& clip, const ClipEvent& event);
    void reportOnce(const std::string& key, const std::string& line);
};

} // namespace eng
