/*
 * Reads a controller from JSON, checking everything before an animator can use it. parse() takes
 * parameters first, then states, then the default and the transitions, because conditions are
 * checked against the declared parameters, and the default and the transitions against the state
 * names. The read helpers put a reason in `error` and return false, and their callers put the
 * place in front of it. The first problem ends the reading, so a half-read controller is never
 * returned.
 */
#include "platform/anim/AnimatorController.h"

#include <charconv>
#include <set>

#include "platform/core/ComponentRegistry.h"

namespace eng {

using nlohmann::json;

bool AnimatorCondition::holds(const AnimatorParameters& p) const {
    // Bools and triggers read as 0 or 1 here, so one number serves each kind of test.
    const int v = p.value(parameter);
    switch (test) {
    case Test::Set: return v != 0;
    case Test::Clear: return v == 0;
    case Test::Equal: return v == value;
    case Test::NotEqual: return v != value;
    case Test::Greater: return v > value;
    case Test::Less: return v < value;
    }
    return false;
}

namespace {

// Strips spaces only; a tab stays. For "  Action " the first kept index is 2 and the last 7, which
// gives 6 characters. A text of spaces alone becomes empty.
std::string trim(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Looks for a comparison first and takes a text without one as a bool or trigger name. The kind is
// checked here because holds() would compare any parameter without complaint.
bool readCondition(const json& j, const AnimatorParameters& params, AnimatorCondition& c, std::string& error) {
    if (!j.is_string()) {
        error = "a condition must be a text such as \"walk\", \"!walk\" or \"Action == 2\"";
        return false;
    }
    const std::string text = j.get<std::string>();
    using Test = AnimatorCondition::Test;
    static const std::pair<const char*, Test> ops[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};
    // The operators are tried in table order and the first one found decides: "Action == 2" splits
    // at index 7 into "Action" and "2".
    for (const auto& [op, test] : ops) {
        const auto at = text.find(op);
        if (at == std::string::npos) continue;
        c.parameter = trim(text.substr(0, at));
        c.test = test;
        const std::string number = trim(text.substr(at + std::string(op).size()));
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), c.value);
        // from_chars stops at the first character it can't use, so the end is compared too: "2x"
        // parses as 2 but is refused. An empty number fails through ec.
        if (ec != std::errc() || end != number.data() + number.size()) {
            error = "condition \"" + text + "\": '" + number + "' is not a whole number";
            return false;
        }
        if (params.typeOf(c.parameter) != ParameterType::Int) {
            error = "condition \"" + text + "\": '" + c.parameter + "' is not an int parameter";
            return false;
        }
        return true;
    }
    // Trimming comes after the mark is removed, so "! walk" means the same as "!walk".
    const bool negated = !text.empty() && text[0] == '!';
    c.parameter = trim(negated ? text.substr(1) : text);
    c.test = negated ? Test::Clear : Test::Set;
    const auto type = params.typeOf(c.parameter);
    // An undeclared name gives no type and fails here, as an int without a comparison does.
    if (!type || *type == ParameterType::Int) {
        error = "condition \"" + text + "\": '" + c.parameter + "' is not a bool or trigger parameter";
        return false;
    }
    return true;
}

// Reads one part's entry, from "pose" when swing is false and from "swing" when it is true. The
// two accept different keys: "scale" belongs to a pose, "phase" and "frequency" to a swing.
bool readMotion(const json& j, bool swing, PartMotion& m, std::string& error) {
    if (!j.is_object()) {
        error = "must be an object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        glm::vec3 v;
        if (key == "position" || key == "rotation" || (key == "scale" && !swing)) {
            // readValue returns an error text, so an empty one means the vector was read.
            if (!detail::readValue(it.value(), v).empty()) {
                error = "\"" + key + "\" must be [x, y, z]";
                return false;
            }
            // For a pose, emplace() also marks the value as given, which keeps a position of [0,
            // 0, 0] distinct from none.
            if (key == "position") (swing ? m.swingPosition : m.position.emplace()) = v;
            if (key == "rotation") (swing ? m.swingRotation : m.rotation.emplace()) = v;
            if (key == "scale") m.scale = v;
        } else if (swing && (key == "phase" || key == "frequency") && it.value().is_number()) {
            (key == "phase" ? m.phase : m.frequency) = it.value().get<float>();
        } else {
            error = "unknown or bad key '" + key + "'";
            return false;
        }
    }
    return true;
}

bool readState(const std::string& name, const json& j, AnimatorState& s, std::string& error) {
    s.name = name;
    if (!j.is_object()) {
        error = "must be an object with \"pose\" and/or \"swing\"";
        return false;
    }
    // Unknown keys are refused, so a misspelt "swing" is reported instead of leaving the state
    // still.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "pose" && it.key() != "swing") {
            error = "unknown key '" + it.key() + "'";
            return false;
        }
    // A state without "pose" reads as one with an empty pose, which is allowed.
    const json pose = j.value("pose", json::object());
    if (!pose.is_object()) {
        error = "\"pose\" must map part paths to placements";
        return false;
    }
    for (auto it = pose.begin(); it != pose.end(); ++it)
        if (!readMotion(it.value(), false, s.parts[it.key()], error)) {
            error = "pose of '" + it.key() + "': " + error;
            return false;
        }
    if (j.contains("swing")) {
        const json& swing = j["swing"];
        // Each test guards the next: indexing a const object by a key it lacks is undefined, so
        // contains() has to come first. The period must be above 0, as 0 marks a still pose.
        if (!swing.is_object() || !swing.contains("period") || !swing["period"].is_number() ||
            swing["period"].get<float>() <= 0.0f || !swing.contains("parts") || !swing["parts"].is_object()) {
            error = "\"swing\" must be {\"period\": seconds, \"parts\": {...}}";
            return false;
        }
        s.period = swing["period"].get<float>();
        // Looking up the part by path finds the entry its pose may have made, so one part can have
        // both a pose and a swing.
        for (auto it = swing["parts"].begin(); it != swing["parts"].end(); ++it)
            if (!readMotion(it.value(), true, s.parts[it.key()], error)) {
                error = "swing of '" + it.key() + "': " + error;
                return false;
            }
    }
    return true;
}

} // namespace

std::optional<AnimatorController> AnimatorController::parse(const json& j, std::string& error) {
    AnimatorController c;
    // Sets the message and yields nullopt, so each check can leave parse() in a single statement.
    auto fail = [&](const std::string& why) {
        error = "animation controller: " + why;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("must be an object");
    static const std::set<std::string> keys = {"parameters", "default", "blend", "states", "transitions"};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!keys.count(it.key())) return fail("unknown key '" + it.key() + "'");

    const json params = j.value("parameters", json::object());
    if (!params.is_object()) return fail("\"parameters\" must map names to false, a number or \"trigger\"");
    for (auto it = params.begin(); it != params.end(); ++it) {
        const json& v = it.value();
        // A number such as 2.0 is not stored as an integer by the JSON library and is refused.
        if (v.is_boolean())
            c.parameters_.declare(it.key(), ParameterType::Bool, v.get<bool>() ? 1 : 0);
        else if (v.is_number_integer())
            c.parameters_.declare(it.key(), ParameterType::Int, v.get<int>());
        else if (v == "trigger")
            c.parameters_.declare(it.key(), ParameterType::Trigger);
        else
            return fail("parameter '" + it.key() + "' must be true, false, a whole number or \"trigger\"");
    }

    // Used by each transition that has no "blend" of its own, when the controller gives none
    // either.
    float blend = 0.25f;
    if (j.contains("blend")) {
        if (!j["blend"].is_number() || j["blend"].get<float>() < 0.0f) return fail("\"blend\" must be seconds");
        blend = j["blend"].get<float>();
    }

    if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
        return fail("\"states\" must name at least one state");
    // The JSON library walks an object's keys in sorted order, not as written: states "walk" and
    // "idle" get the indices 1 and 0. That is why several states need a "default", while a single
    // state can rely on index 0.
    for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
        AnimatorState s;
        std::string why;
        if (!readState(it.key(), it.value(), s, why)) return fail("state '" + it.key() + "': " + why);
        c.states_.push_back(std::move(s));
    }
    if (j.contains("default")) {
        // A value that isn't text takes the same path as an unknown name, through -1.
        c.default_ = j["default"].is_string() ? c.stateIndex(j["default"].get<std::string>()) : -1;
        if (c.default_ < 0) return fail("\"default\" must name one of the states");
    } else if (c.states_.size() > 1) {
        return fail("\"default\" must name the starting state");
    }

    const json transitions = j.value("transitions", json::array());
    if (!transitions.is_array()) return fail("\"transitions\" must be a list");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const json& t = transitions[i];
        // Messages count transitions from 1.
        const std::string where = "transition " + std::to_string(i + 1) + ": ";
        // Checking the target here matters later: the state machine uses stateIndex() of it as an
        // index without testing for -1.
        if (!t.is_object() || !t.contains("to") || !t["to"].is_string() || c.stateIndex(t["to"].get<std::string>()) < 0)
            return fail(where + "\"to\" must name a state");
        for (auto it = t.begin(); it != t.end(); ++it)
            if (it.key() != "from" && it.key() != "to" && it.key() != "when" && it.key() != "after" && it.key() != "blend")
                return fail(where + "unknown key '" + it.key() + "'");
        AnimatorTransition tr;
        tr.to = t["to"].get<std::string>();
        tr.blend = blend;
        if (t.contains("from")) {
            if (!t["from"].is_string() || c.stateIndex(t["from"].get<std::string>()) < 0)
                return fail(where + "\"from\" must name a state");
            tr.from = t["from"].get<std::string>();
        }
        const json when = t.value("when", json::array());
        if (!when.is_array()) return fail(where + "\"when\" must be a list of conditions");
        for (const auto& w : when) {
            AnimatorCondition cond;
            std::string why;
            if (!readCondition(w, c.parameters_, cond, why)) return fail(where + why);
            tr.conditions.push_back(std::move(cond));
        }
        if (t.contains("after")) {
            if (!t["after"].is_number()) return fail(where + "\"after\" must be seconds");
            tr.after = t["after"].get<float>();
        }
        if (t.contains("blend")) {
            if (!t["blend"].is_number()) return fail(where + "\"blend\" must be seconds");
            tr.blend = t["blend"].get<float>();
        }
        // With no conditions and no delay, nothing would hold the transition back and it would
        // fire as soon as its source state was stepped.
        if (tr.conditions.empty() && !tr.after) return fail(where + "needs \"when\" or \"after\"");
        // The listed order is kept, because it is the order of priority when several transitions
        // could be taken.
        c.transitions_.push_back(std::move(tr));
    }
    return c;
}

int AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::parts() const {
    // The set merges a path used by several states, so an animator keeps one entry per part.
    std::set<std::string> all;
    for (const auto& s : states_)
        for (const auto& [path, motion] : s.parts) all.insert(path);
    return {all.begin(), all.end()};
}

} // namespace eng
