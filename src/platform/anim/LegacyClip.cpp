/*
 * Parses clips from JSON and answers the two questions playback asks: which clip time to show, and
 * which events lie between two moments. parse() checks every entry, builds one typed curve per
 * track, sorts the events and settles the length. sampleTime() and eventsBetween() both take
 * unwrapped playing time and apply the wrap mode themselves, so their ideas of a round must stay
 * in agreement. A failed parse gives no clip, only a reason with the clip's name in front.
 */
#include "platform/anim/LegacyClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/ComponentRegistry.h"

namespace eng {

using nlohmann::json;

namespace {

// A missing key is no error: out keeps the value the caller gave it, which acts as the default.
// Words must match exactly, so "Loop" as a wrap mode fails with the list clampForever, loop, once,
// pingPong.
template <class E>
bool readWord(const json& j, const char* key, const std::map<std::string, E>& words, E& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (j[key].is_string()) {
        auto it = words.find(j[key].get<std::string>());
        if (it != words.end()) {
            out = it->second;
            return true;
        }
    }
    std::string list;
    for (const auto& [word, value] : words) list += (list.empty() ? "" : ", ") + word;
    error = std::string("\"") + key + "\" must be one of " + list;
    return false;
}

template <class T>
bool readKeys(const json& keys, bool scalar, std::vector<Keyframe<T>>& out, std::string& error) {
    for (const auto& k : keys) {
        // The size is tested before the elements are read, and the value is looked at only if this
        // test passes.
        bool ok = k.is_array() && k.size() == 2 && k[0].is_number();
        T value{};
        if (ok) {
            if constexpr (std::is_same_v<T, float>) {
                ok = k[1].is_number();
                if (ok) value = k[1].get<float>();
            } else {
                ok = detail::readValue(k[1], value).empty();
            }
        }
        if (!ok) {
            error = std::string("each key must be [time, ") + (scalar ? "number" : "[x, y, z]") + "], not " + k.dump();
            return false;
        }
        out.push_back({k[0].get<float>(), value});
    }
    return true;
}

bool readTrack(const json& j, ClipTrack& track, std::string& error) {
    if (!j.is_object()) {
        error = "a track must be an object";
        return false;
    }
    if (!j.contains("path") || !j["path"].is_string()) {
        error = "a track needs a \"path\" (\"\" for the object itself)";
        return false;
    }
    track.path = j["path"].get<std::string>();
    static const std::map<std::string, ClipProperty> properties = {{"position", ClipProperty::Position},
                                                                   {"rotation", ClipProperty::Rotation},
                                                                   {"scale", ClipProperty::Scale},
                                                                   {"alpha", ClipProperty::Alpha}};
    static const std::map<std::string, Interpolation> interpolations = {
        {"linear", Interpolation::Linear}, {"step", Interpolation::Step}, {"smooth", Interpolation::Smooth}};
    // Checked here because readWord() accepts a missing key, which would leave the track with the
    // property it was created with.
    if (!j.contains("property")) {
        error = "a track needs a \"property\"";
        return false;
    }
    Interpolation interpolation = Interpolation::Linear;
    if (!readWord(j, "property", properties, track.property, error) ||
        !readWord(j, "interpolation", interpolations, interpolation, error))
        return false;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        error = "a track needs a list of \"keys\"";
        return false;
    }
    // The property decides which curve type the variant holds; LegacyAnimation::sample() relies on
    // this pairing when it reads the curve.
    if (track.property == ClipProperty::Alpha) {
        std::vector<Keyframe<float>> keys;
        if (!readKeys(j["keys"], true, keys, error)) return false;
        track.curve = KeyframeCurve<float>(std::move(keys), interpolation);
    } else {
        std::vector<Keyframe<glm::vec3>> keys;
        if (!readKeys(j["keys"], false, keys, error)) return false;
        track.curve = KeyframeCurve<glm::vec3>(std::move(keys), interpolation);
    }
    return true;
}

float curveDuration(const ClipTrack& t) {
    return std::visit([](const auto& c) { return c.duration(); }, t.curve);
}

} // namespace

std::optional<LegacyClip> LegacyClip::parse(const std::string& name, const json& j, std::string& error) {
    LegacyClip clip;
    clip.name_ = name;
    // Returns nullopt so that each check can set the error and leave parse() in one statement.
    auto fail = [&](const std::string& why) {
        error = "clip '" + name + "': " + why;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("must be an object");
    // Unknown keys are refused, so a misspelled optional key gives an error instead of silently
    // leaving its default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "wrapMode" && it.key() != "length" && it.key() != "tracks" && it.key() != "events")
            return fail("unknown key '" + it.key() + "'");
    static const std::map<std::string, WrapMode> wraps = {{"once", WrapMode::Once},
                                                          {"loop", WrapMode::Loop},
                                                          {"pingPong", WrapMode::PingPong},
                                                          {"clampForever", WrapMode::ClampForever}};
    std::string why;
    if (!readWord(j, "wrapMode", wraps, clip.wrap_, why)) return fail(why);

    const json tracks = j.value("tracks", json::array());
    if (!tracks.is_array()) return fail("\"tracks\" must be a list");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The values here only fill the struct, which has no defaults for its property;
        // readTrack() replaces them. Tracks are counted from 1 in the message.
        ClipTrack track{"", ClipProperty::Position, KeyframeCurve<glm::vec3>()};
        if (!readTrack(tracks[i], track, why)) return fail("track " + std::to_string(i + 1) + ": " + why);
        clip.length_ = std::max(clip.length_, curveDuration(track));
        clip.tracks_.push_back(std::move(track));
    }

    const json events = j.value("events", json::array());
    if (!events.is_array()) return fail("\"events\" must be a list");
    for (const auto& e : events) {
        // The order matters: contains() must come before each lookup, because indexing a const
        // json object with a missing key is undefined behaviour.
        const bool shaped = e.is_object() && e.contains("time") && e["time"].is_number() && e.contains("function") &&
                            e["function"].is_string() && (!e.contains("target") || e["target"].is_string());
        bool known = shaped;
        if (shaped)
            for (auto it = e.begin(); it != e.end(); ++it)
                known = known && (it.key() == "time" || it.key() == "function" || it.key() == "target" ||
                                  it.key() == "argument");
        if (!known)
            return fail("an event must be {\"time\": seconds, \"function\": \"Name\", \"target\": \"Object\" (optional), "
                        "\"argument\": value (optional)}, not " + e.dump());
        clip.events_.push_back({e["time"].get<float>(), e["function"].get<std::string>(), e.value("target", std::string()),
                                e.value("argument", json())});
        // An event after the last key lengthens the clip: keys up to 2 s and an event at 2.5 s
        // give a length of 2.5.
        clip.length_ = std::max(clip.length_, clip.events_.back().time);
    }
    // The stable sort keeps events with equal times in the order they were written.
    std::stable_sort(clip.events_.begin(), clip.events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });

    // An explicit length replaces the derived one, even if shorter. With keys up to 2 s and a
    // length of 1.5, a clip that plays once ends at 1.5 and its last keys are not reached.
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0.0f) return fail("\"length\" must be seconds");
        clip.length_ = j["length"].get<float>();
    }
    return clip;
}

float LegacyClip::sampleTime(float elapsed) const {
    // Guards the fmod calls below, which would give NaN for a length of 0.
    if (length_ <= 0.0f) return 0.0f;
    switch (wrap_) {
    case WrapMode::Loop: return std::fmod(elapsed, length_);
    case WrapMode::PingPong: {
        // A round is there and back. With length 2, an elapsed time of 3 gives m = 3 and shows 4 -
        // 3 = 1 on the way back; 5 gives m = 1, forwards again.
        const float m = std::fmod(elapsed, 2.0f * length_);
        return m <= length_ ? m : 2.0f * length_ - m;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
    }
    return std::min(elapsed, length_);
}

void LegacyClip::eventsBetween(float from, float to, const std::function<void(const ClipEvent&)>& fire) const {
    if (events_.empty() || to <= from) return;
    const bool repeats = (wrap_ == WrapMode::Loop || wrap_ == WrapMode::PingPong) && length_ > 0.0f;
    if (!repeats) {
        // The cap at the length keeps an event beyond it from firing in a clip that does not
        // repeat. With length 2, a step from 1.9 to 2.1 still fires an event at 2.
        for (const ClipEvent& e : events_)
            if (e.time > from && e.time <= std::min(to, length_)) fire(e);
        return;
    }
    // Each round of the clip meets its events (a ping-pong round forwards, then backwards).
    const float round = wrap_ == WrapMode::Loop ? length_ : 2.0f * length_;
    std::vector<std::pair<float, const ClipEvent*>> met;
    // Begins with the round that contains from: a loop of length 2 stepping from 3.5 to 4.5 looks
    // at the rounds starting at 2 and 4, so an event at 0.25 is placed at 2.25 and 4.25, and only
    // 4.25 fires. A negative from is raised to 0, or else a round before the start would count,
    // with an event at 1.5 landing at -0.5.
    for (float start = std::floor(std::max(from, 0.0f) / round) * round; start <= to; start += round) {
        for (const ClipEvent& e : events_) {
            met.emplace_back(start + e.time, &e);
            // The turning points belong to one direction only.
            if (wrap_ == WrapMode::PingPong && e.time > 0.0f && e.time < length_) met.emplace_back(start + round - e.time, &e);
        }
    }
    // Backward entries and those of later rounds are not appended in time order, so they are
    // sorted before firing.
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, e] : met)
        if (at > from && at <= to) fire(*e);
}

} // namespace eng
