#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/app/ScenarioScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Subsystem.h"

namespace eng {

class Engine;
struct VirtualInput;

/// Plays a scenario script into the running engine: at the start of each frame it delivers the
/// inputs that are due and writes the dumps that are due. Its clock is the run's real time
/// (the sum of frame times since the first scene started), so a paused game still follows it.
class ScenarioPlayer : public Subsystem {
public:
    ScenarioPlayer(Engine& engine, std::vector<ScenarioEvent> events, const std::string& dumpFile);

    /// Degrees of turn per pixel of look drag: the game's shared "Sensitivity", 1 where it has none.
    static float lookSensitivity();

    /// False when the dump file could not be opened.
    bool ready(std::string& error) const;
    /// Seconds of run time played so far.
    float now() const { return now_; }
    /// Time of the last event (0 for an empty script). With "after" lines it is known only once
    /// they are reached: then it is the time of the last event of the script's first part.
    float lastEventTime() const;
    /// True when every line was played and no walk or turn goes on.
    bool finished() const;
    /// Whether the script has lines timed from the end of a walk.
    bool waitsForWalks() const;
    /// Writes the closing dump, labelled "end".
    void writeEnd();

    void input(Engine& engine) override;
    void lateUpdate(float dt) override;

private:
    struct PendingRelease {
        WeakObject object;
        float at;
        bool screen = false;  // a tap at a screen point rather than on a named object
        glm::vec2 point{0.0f};
    };
    struct HeldJoystick {
        glm::vec2 direction;
        float until;
        ScenarioEvent::Kind kind = ScenarioEvent::Kind::Joystick;  // or a gamepad stick
    };
    struct HeldKey {
        std::string name;
        float until;
    };
    /// A walk along a path of the navigation mesh, or a turn of the view to a point.
    struct Steering {
        bool walking = false;
        bool turning = false;
        std::string target;             ///< what the walk goes to, for the "stuck" record
        glm::vec3 goal{0.0f};           ///< the point walked to, or looked at
        std::vector<glm::vec3> path;
        std::size_t next = 0;
        glm::vec3 lastPlace{0.0f};      ///< where the player stood when progress was last seen
        float sinceProgress = 0.0f;
    };

    Engine& engine_;
    std::vector<ScenarioEvent> events_;
    std::size_t next_ = 0;
    float now_ = 0.0f;
    std::vector<PendingRelease> releases_;
    std::vector<HeldJoystick> joysticks_;
    std::vector<HeldKey> keys_;
    Steering steer_;
    int segment_ = 0;
    float segmentStart_ = 0.0f;
    std::vector<std::string> dumpedObjects_;
    std::string dumpFile_;
    std::ofstream dump_;

    void apply(const ScenarioEvent& e);
    bool due(const ScenarioEvent& e);
    bool resolve(const ScenarioEvent& e, glm::vec3& point, std::string& label) const;
    void startWalk(const ScenarioEvent& e);
    void startTurn(const ScenarioEvent& e);
    void steer(VirtualInput& input);
    void endWalk(bool stuck);
    void writeDump(const std::string& label, const std::vector<std::string>& objects, const std::string& target = "");
    GameObject* target(const ScenarioEvent& e) const;
    VirtualInput* virtualInput(const ScenarioEvent& e) const;
};

} // namespace eng
