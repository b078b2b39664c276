/*
 * Turns the text of a scenario script into a list of timed events. Loading reads the file under a
 * size limit and hands its text to the parser, which goes line by line: JSON first, then a check
 * of keys and values that fills one event. The first bad line ends the work with its file and line
 * number, and the caller's list stays as it was. The events of a good script are numbered by
 * segment, a new one opening at each line with "after", and sorted by segment, then time.
 */
#include "platform/app/ScenarioScript.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/JsonRead.h"
#include "platform/core/WorldBound.h"

namespace eng {

using nlohmann::json;

namespace {
// Fills `out` from a JSON array of exactly `n` numbers. Callers pass the address of a vector's
// `x`, so `n` must match that vector's components, which lie side by side. A failure part way
// leaves the earlier numbers written; the callers then reject the line.
bool readNumbers(const json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // Within the world bound: a drag or a teleport beyond it would carry infinity into the player.
        auto v = JsonRead::finiteFloat(j[i]);
        if (!v || !WorldBound::contains(*v)) return false;
        out[i] = *v;
    }
    return true;
}

const std::map<std::string, ScenarioEvent::Kind>& actions() {
    using K = ScenarioEvent::Kind;
    // Built on the first call and kept. `readEvent` accepts as actions just the keys listed here,
    // so a new kind needs an entry here and a case in the switch there.
    static const std::map<std::string, K> m = {
        {"tap", K::Tap},         {"press", K::Press}, {"release", K::Release}, {"tapScreen", K::TapScreen},
        {"joystick", K::Joystick}, {"drag", K::Drag}, {"click", K::Click},     {"key", K::Key},
        {"teleport", K::Teleport}, {"set", K::Set},   {"prefs", K::Prefs}, {"dump", K::Dump},     {"walkTo", K::WalkTo},
        {"lookAt", K::LookAt},   {"hold", K::Hold},   {"leftStick", K::LeftStick}, {"rightStick", K::RightStick},
        {"remove", K::Remove}};
    return m;
}

std::string bound() { return "+/-" + std::to_string(static_cast<int>(WorldBound::kLimit)); }

// Returns the reason the line is bad, or an empty text once `e` is filled.
std::string readEvent(const json& j, ScenarioEvent& e) {
    using K = ScenarioEvent::Kind;
    if (!j.is_object()) return "each line must be a JSON object";
    auto at = j.contains("at") ? JsonRead::finiteFloat(j["at"]) : std::nullopt;
    if (!at || *at < 0.0f) return "\"at\" must be a number of seconds, 0 or more";
    e.at = *at;
    std::string action;
    // Going through the keys makes a misspelt one an error instead of a silent no-op. Two actions
    // on a line are refused because `e` has room for a single `kind`.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "at") continue;
        if (actions().count(k)) {
            if (!action.empty()) return "one action a line, got '" + action + "' and '" + k + "'";
            action = k;
        } else if (k != "for" && k != "objects" && k != "after") {
            return "unknown key '" + k + "'";
        }
    }
    if (action.empty()) return "no action on the line";
    e.kind = actions().at(action);
    const json& v = j[action];
    switch (e.kind) {
    case K::Tap:
    case K::Press:
    case K::Release:
    case K::Click:
    case K::Key:
    case K::Hold:
    case K::Dump:
    case K::Remove:
        if (!v.is_string() || v.get<std::string>().empty()) return "\"" + action + "\" takes a name";
        e.name = v.get<std::string>();
        break;
    case K::TapScreen:
    case K::Drag:
    case K::Joystick:
    case K::LeftStick:
    case K::RightStick:
        if (!readNumbers(v, &e.vector.x, 2)) return "\"" + action + "\" takes [x, y] within " + bound();
        break;
    case K::Teleport:
        if (!readNumbers(v, &e.position.x, 3)) return "\"teleport\" takes [x, y, z] within " + bound();
        break;
    case K::WalkTo:
    case K::LookAt:
        // A text names an object, anything else must be a point. For a point `name` stays empty,
        // which is how the two are told apart afterwards.
        if (v.is_string() && !v.get<std::string>().empty())
            e.name = v.get<std::string>();
        else if (!readNumbers(v, &e.position.x, 3))
            return "\"" + action + "\" takes an object's name or [x, y, z]";
        break;
    case K::Set:
        if (!v.is_object()) return "\"set\" takes an object of statics by name";
        e.values = v;
        break;
    case K::Prefs:
        if (!v.is_object()) return "\"prefs\" takes an object of preferences by key";
        for (const auto& [key, value] : v.items())
            if (!value.is_string() && !JsonRead::wholeInt(value) && !JsonRead::finiteFloat(value))
                return "preference '" + key + "' takes a number or a text";
        e.values = v;
        break;
    }
    if (j.contains("for")) {
        // Without "for" the duration stays 0, and a written 0 is accepted too.
        if (e.kind != K::Joystick && e.kind != K::Hold && e.kind != K::LeftStick && e.kind != K::RightStick)
            return "\"for\" goes with \"joystick\", \"hold\", \"leftStick\" or \"rightStick\"";
        auto seconds = JsonRead::finiteFloat(j["for"]);
        if (!seconds || *seconds < 0.0f) return "\"for\" takes seconds";
        e.duration = *seconds;
    }
    if (j.contains("after")) {
        if (j["after"] != "walk") return "\"after\" takes \"walk\"";
        e.afterWalk = true;
    }
    if (j.contains("objects")) {
        if (e.kind != K::Dump) return "\"objects\" goes with \"dump\"";
        if (!j["objects"].is_array()) return "\"objects\" takes a list of names";
        for (const auto& o : j["objects"]) {
            if (!o.is_string()) return "\"objects\" takes a list of names";
            e.objects.push_back(o.get<std::string>());
        }
    }
    return {};
}
} // namespace

bool ScenarioScript::parse(const std::string& text, const std::string& fileName, std::vector<ScenarioEvent>& out,
                           std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<ScenarioEvent> events;
    int segment = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted before they are skipped, so that error messages and `line` match
        // the numbering of the file.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScenarioEvent e;
        e.line = number;
        std::string problem;
        if (auto j = JsonRead::parse(line, "", problem)) problem = readEvent(*j, e);
        if (!problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        // A line with "after" belongs to the segment it opens: a plain line, an "after" line and
        // another plain line get 0, 1 and 1.
        if (e.afterWalk) ++segment;
        e.segment = segment;
        events.push_back(std::move(e));
    }
    // Times start again in a new segment, so segments are compared first: 5 s in segment 0 stays
    // ahead of 0.5 s in segment 1. The sort is stable, which keeps lines of equal time in file
    // order.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.segment != b.segment ? a.segment < b.segment : a.at < b.at; });
    out = std::move(events);
    return true;
}

bool ScenarioScript::load(const std::string& file, std::vector<ScenarioEvent>& out, std::string& error) {
    auto text = JsonRead::text(file, JsonLimits{}.maxBytes, error);
    if (!text) {
        error = file + ": " + error;
        return false;
    }
    return parse(*text, file, out, error);
}

} // namespace eng
