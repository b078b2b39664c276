#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace eng {

/// One timed input of a scenario script (one line of JSON Lines).
struct ScenarioEvent {
    enum class Kind {
        Tap, Press, Release, TapScreen, Joystick, Drag, Click, Key, Teleport, Set, Prefs, Dump, WalkTo, LookAt,
        Hold, LeftStick, RightStick, Remove
    };
    float at = 0.0f;                ///< seconds since the first scene started
    Kind kind = Kind::Dump;
    std::string name;               ///< object, button, key, dump label or object to remove
    glm::vec2 vector{0.0f};         ///< screen point, joystick direction or drag
    float duration = 0.0f;          ///< joystick, stick or held key: how long it is held
    glm::vec3 position{0.0f};       ///< teleport target; walkTo or lookAt point when `name` is empty
    nlohmann::json values;          ///< set: statics by name; prefs: preferences by key
    std::vector<std::string> objects;  ///< dump: objects to report
    /// "after":"walk": this line waits for the walk in progress to end, and its time and the
    /// times of the lines after it (up to the next such line) count from that moment.
    bool afterWalk = false;
    int segment = 0;  ///< how many "after" lines come before it or are it
    int line = 0;
};

/// Reads scenario scripts: one JSON object a line, each with "at" and one action:
/// tap, press, release, tapScreen, joystick (+ "for"), drag, click, key, teleport, set, prefs, dump (+ "objects"),
/// walkTo and lookAt (an object's name or [x, y, z]), hold (a key or gamepad button, + "for"),
/// leftStick and rightStick ([x, y] of a gamepad stick, + "for"), remove (an object's name); any line
/// may add "after":"walk".
class ScenarioScript {
public:
    /// Parses the text; false with "file:line: reason" on the first bad line.
    static bool parse(const std::string& text, const std::string& fileName, std::vector<ScenarioEvent>& out,
                      std::string& error);
    static bool load(const std::string& file, std::vector<ScenarioEvent>& out, std::string& error);
};

} // namespace eng
