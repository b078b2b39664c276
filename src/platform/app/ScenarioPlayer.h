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

    /// False when the dump file could not be opened.
    bool ready(std::string& error) const;
    /// Seconds of run time played so far.
    float now() const { return now_; }
    /// Time of the last event (0 for an empty script).
    float lastEventTime() const;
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
    };

    Engine& engine_;
    std::vector<ScenarioEvent> events_;
    std::size_t next_ = 0;
    float now_ = 0.0f;
    std::vector<PendingRelease> releases_;
    std::vector<HeldJoystick> joysticks_;
    std::vector<std::string> dumpedObjects_;
    std::string dumpFile_;
    std::ofstream dump_;

    void apply(const ScenarioEvent& e);
    void writeDump(const std::string& label, const std::vector<std::string>& objects);
    GameObject* target(const ScenarioEvent& e) const;
    VirtualInput* virtualInput(const ScenarioEvent& e) const;
};

} // namespace eng
