/*
 * Reads the walls of a storey from JSON and turns them into boxes. readWalls checks each wall and
 * stores its doors and windows in one list, sorted and free of overlaps, and pieces() relies on
 * that order to sweep along the wall once. For each wall, pieces() first cuts the solid parts and
 * notes their faces, then covers those faces on the papered sides, and last frames the openings.
 * Positions are in the wall's own terms, u along it and v up, until level::Line places them.
 */
#include "platform/level/Storey.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng {

namespace {

// A key missing from this list is reported as unknown, so a new wall field has to be added here as
// well as read in readWalls.
const std::vector<std::string> kWallKeys = {"from", "to", "color", "left", "right", "doors", "windows"};

// A rectangle of standing wall, from u0 to u1 along it and from v0 to v1 above the floor.
struct Band {
    float u0, u1, v0, v1;
};

// Appends to "out", which lets doors and windows share a list. A sill or height that isn't given
// stays unset and is filled in by pieces(), so the storey's defaults may be read before or after
// the walls.
std::string readOpenings(const nlohmann::json& j, bool windows, std::vector<WallOpening>& out) {
    std::vector<std::vector<float>> tuples;
    if (auto err = level::readTuples(j, 2, windows ? 4 : 3, tuples); !err.empty()) return err;
    for (const auto& t : tuples) {
        // The range of 2 to 4 numbers lets three through, which would give a sill without a
        // height.
        if (windows && t.size() == 3) return "a window is [at, width] or [at, width, sill, height]";
        WallOpening o;
        o.at = t[0];
        o.width = t[1];
        o.window = windows;
        if (windows && t.size() == 4) {
            o.sill = t[2];
            o.height = t[3];
        }
        if (!windows && t.size() == 3) o.height = t[2];
        if (o.width <= 0.0f) return "an opening needs a width above 0";
        out.push_back(o);
    }
    return {};
}

} // namespace

// Works on a separate list and replaces "walls" only when every entry has passed, so an error
// leaves the previous walls as they were.
std::string Storey::readWalls(const nlohmann::json& j) {
    if (!j.is_array()) return "expected a list of walls, got " + j.dump();
    std::vector<WallRun> read;
    for (const auto& w : j) {
        if (!w.is_object()) return "a wall must be an object, got " + w.dump();
        for (auto it = w.begin(); it != w.end(); ++it)
            if (std::find(kWallKeys.begin(), kWallKeys.end(), it.key()) == kWallKeys.end())
                return "unknown key '" + it.key() + "' of a wall";
        if (!w.contains("from") || !w.contains("to")) return "a wall needs \"from\" and \"to\"";
        WallRun run;
        if (auto err = detail::readValue(w["from"], run.from); !err.empty()) return "\"from\": " + err;
        if (auto err = detail::readValue(w["to"], run.to); !err.empty()) return "\"to\": " + err;
        // Without a length the wall would have no direction to place its openings along.
        if (glm::length(run.to - run.from) <= 0.0f) return "a wall needs two different ends";
        for (const char* key : {"color", "left", "right"}) {
            if (!w.contains(key)) continue;
            glm::vec4 c;
            if (auto err = level::readColor(w[key], c); !err.empty()) return std::string("\"") + key + "\": " + err;
            (key == std::string("color") ? run.color : key == std::string("left") ? run.left : run.right) = c;
        }
        if (w.contains("doors"))
            if (auto err = readOpenings(w["doors"], false, run.openings); !err.empty()) return "\"doors\": " + err;
        if (w.contains("windows"))
            if (auto err = readOpenings(w["windows"], true, run.openings); !err.empty()) return "\"windows\": " + err;
        // Doors and windows were appended separately, so they are sorted together here. Once
        // sorted, comparing each opening with the one before it is enough to find overlaps.
        std::sort(run.openings.begin(), run.openings.end(),
                  [](const WallOpening& a, const WallOpening& b) { return a.at < b.at; });
        float length = glm::length(run.to - run.from);
        for (std::size_t i = 0; i < run.openings.size(); ++i) {
            const WallOpening& o = run.openings[i];
            // The small tolerance absorbs rounding: on a 5 m wall a 1.4 m door at 3.6 fits, while
            // one at 3.7 ends at 5.1 and is refused.
            if (o.at < 0.0f || o.at + o.width > length + 1e-4f) return "an opening runs past the wall's ends";
            if (i > 0 && o.at < run.openings[i - 1].at + run.openings[i - 1].width - 1e-4f)
                return "two openings of a wall overlap";
        }
        read.push_back(std::move(run));
    }
    walls = std::move(read);
    return {};
}

std::vector<LevelPiece> Storey::pieces() const {
    std::vector<LevelPiece> out;
    const float panelDepth = 0.024f, trimDepth = 0.05f;
    for (const WallRun& run : walls) {
        level::Line frame(run.from, run.to);
        const glm::vec4 color = run.color.value_or(wallColor);
        std::vector<Band> bands;  // the faces left standing, for the finish
        // Skips parts with almost no width or height, which the sweep below produces freely:
        // before an opening at the wall's start, under a doorway, or above an opening that reaches
        // the ceiling.
        auto solid = [&](float u0, float u1, float v0, float v1) {
            if (u1 - u0 < 1e-4f || v1 - v0 < 1e-4f) return;
            LevelPiece p = frame.box("wall", (u0 + u1) / 2, (v0 + v1) / 2, 0.0f, {u1 - u0, v1 - v0, thickness}, color);
            p.solid = true;
            out.push_back(p);
            bands.push_back({u0, u1, v0, v1});
        };
        // "cursor" is the end of the last opening. With the default heights, a 1.4 m door at 1 in
        // a 5 m wall leaves 0 to 1 and 2.4 to 5 at full height, and 1 to 2.4 from 2.3 up to 3.2.
        float cursor = 0.0f;
        for (const WallOpening& o : run.openings) {
            float sill = o.sill.value_or(o.window ? window.x : 0.0f);
            float top = sill + o.height.value_or(o.window ? window.y : doorHeight);
            solid(cursor, o.at, 0.0f, height);
            solid(o.at, o.at + o.width, 0.0f, sill);
            solid(o.at, o.at + o.width, top, height);
            cursor = o.at + o.width;
        }
        solid(cursor, frame.length(), 0.0f, height);

        for (int side : {1, -1}) {
            const std::optional<glm::vec4>& paper = side > 0 ? run.left : run.right;
            if (!paper) continue;
            // The finish lies against the wall's face: at thickness 0.2 its centre is 0.112 from
            // the centre line. The trim reaches out to 0.155, so it stands in front of panel and
            // paper.
            const float face = side * (thickness / 2 + panelDepth / 2);
            const float trim = side * (thickness / 2 + 0.03f);
            for (const Band& b : bands) {
                // Rounds up so that no piece exceeds pieceLength: 8 m at 3.5 gives 3 pieces of
                // about 2.67. The small subtraction keeps an exact multiple such as 7 m at 2
                // pieces despite rounding.
                int n = std::max(1, static_cast<int>(std::ceil((b.u1 - b.u0) / pieceLength - 1e-4f)));
                float step = (b.u1 - b.u0) / static_cast<float>(n);
                for (int i = 0; i < n; ++i) {
                    float u0 = b.u0 + step * static_cast<float>(i), u1 = u0 + step, u = (u0 + u1) / 2, len = u1 - u0;
                    // The band is split at panelHeight. By default the part under a window (0 to
                    // 0.95) gets only panel, the part over a door (2.3 to 3.2) only paper, and a
                    // full-height part both, with a rail over the joint.
                    if (b.v0 < panelHeight) {
                        float top = std::min(b.v1, panelHeight);
                        out.push_back(frame.box("panel", u, (b.v0 + top) / 2, face, {len, top - b.v0, panelDepth}, panelColor));
                    }
                    if (b.v1 > panelHeight) {
                        float bottom = std::max(b.v0, panelHeight);
                        out.push_back(frame.box("paper", u, (bottom + b.v1) / 2, face, {len, b.v1 - bottom, panelDepth}, *paper));
                    }
                    if (b.v0 < panelHeight && b.v1 > panelHeight)
                        out.push_back(frame.box("rail", u, panelHeight + 0.02f, trim, {len, 0.08f, trimDepth}, trimColor));
                    // Only bands that start at the floor get a skirting, so it breaks off at
                    // doorways.
                    if (b.v0 < 1e-4f) out.push_back(frame.box("skirt", u, 0.07f, trim, {len, 0.14f, trimDepth}, trimColor));
                }
            }
        }

        const float depth = thickness + 0.08f, fw = frameWidth;
        for (const WallOpening& o : run.openings) {
            // These defaults must match those used for cutting above, or the frame would not fit
            // its hole.
            float sill = o.sill.value_or(o.window ? window.x : 0.0f);
            float h = o.height.value_or(o.window ? window.y : doorHeight);
            float mid = o.at + o.width / 2, v = sill + h / 2;
            // The jambs stand beside the opening and keep its full width clear: for a door from 1
            // to 2.4 they are centred at 0.955 and 2.445, and the lintel spans both.
            out.push_back(frame.box("jamb", o.at - fw / 2, v, 0.0f, {fw, h, depth}, frameColor));
            out.push_back(frame.box("jamb", o.at + o.width + fw / 2, v, 0.0f, {fw, h, depth}, frameColor));
            out.push_back(frame.box("lintel", mid, sill + h + fw / 2, 0.0f, {o.width + 2 * fw, fw, depth}, frameColor));
            if (!o.window) continue;
            // Its top is level with the lower edge of the opening, and it stands out further than
            // the frame.
            out.push_back(frame.box("sill", mid, sill - 0.03f, 0.0f, {o.width + 2 * fw, 0.06f, thickness + 0.14f}, frameColor));
            LevelPiece glass = frame.box("glass", mid, v, 0.0f, {o.width, h, 0.03f}, glassColor);
            glass.solid = true;
            glass.navExclude = true;
            out.push_back(glass);
            // The bars are deeper than the pane, 0.05 against 0.03, so the cross shows on both
            // sides of the glass.
            out.push_back(frame.box("muntin", mid, v, 0.0f, {0.05f, h, 0.05f}, frameColor));
            out.push_back(frame.box("muntin", mid, v, 0.0f, {o.width, 0.05f, 0.05f}, frameColor));
        }
    }
    return out;
}

ENG_REGISTER_COMPONENT(
    Storey, field("height", &Storey::height), field("thickness", &Storey::thickness),
    field("wallColor", &Storey::wallColor),
    field("frameColor", &Storey::frameColor),
    field("glassColor", &Storey::glassColor),
    field("panelColor", &Storey::panelColor),
    field("trimColor", &Storey::trimColor),
    field("panelHeight", &Storey::panelHeight), field("pieceLength", &Storey::pieceLength),
    field("frameWidth", &Storey::frameWidth), field("doorHeight", &Storey::doorHeight), field("window", &Storey::window),
    customField<Storey>("walls", "list of walls", [](Storey& s, const nlohmann::json& j) { return s.readWalls(j); }))

} // namespace eng
