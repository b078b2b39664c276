#include "platform/level/Stairs.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> Stairs::pieces() const {
    std::vector<LevelPiece> out;
    if (steps < 1 || colors.empty()) return out;
    const float run = length / static_cast<float>(steps), rise = height / static_cast<float>(steps);
    const float slope = std::atan2(height, length), slant = std::sqrt(length * length + height * height);
    const glm::vec3 tilt{-glm::degrees(slope), 0.0f, 0.0f};
    const float tread = 0.04f;
    auto piece = [&](const char* role, glm::vec3 centre, glm::vec3 size, const glm::vec4& color) {
        LevelPiece p;
        p.role = role;
        p.centre = centre;
        p.size = size;
        p.color = color;
        return p;
    };

    // The ramp's top face runs through the nosings, from the foot to the upper floor's edge.
    const float rampThickness = 0.25f;
    LevelPiece ramp = piece("ramp", {0.0f, height / 2 - rampThickness / 2 * std::cos(slope), length / 2 + rampThickness / 2 * std::sin(slope)},
                            {rampWidth, rampThickness, slant}, glm::vec4(1.0f));
    ramp.rotation = tilt;
    ramp.visible = false;
    ramp.solid = true;
    out.push_back(ramp);

    for (int k = 0; k < steps; ++k) {
        float top = rise * static_cast<float>(k + 1), z = run * (static_cast<float>(k) + 0.5f);
        out.push_back(piece("step", {0.0f, (top - tread) / 2, z}, {width, top - tread, run}, blockColor));
        out.push_back(piece("tread", {0.0f, top - tread / 2, z}, {width + 0.06f, tread, run + 0.02f},
                            colors[static_cast<std::size_t>(k) % colors.size()]));
    }

    if (rail != "left" && rail != "right") return out;
    const float side = rail == "left" ? -1.0f : 1.0f;
    LevelPiece stringer = piece("stringer", {side * (width / 2 + 0.1f), height / 2, length / 2}, {0.08f, 0.3f, slant}, trimColor);
    stringer.rotation = tilt;
    out.push_back(stringer);
    const float x = side * width / 2;
    for (int i = 0; i < balusters; ++i) {
        float z = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(balusters);
        out.push_back(piece("baluster", {x, z * height / length + 0.5f, z}, {0.05f, 1.0f, 0.05f}, trimColor));
    }
    LevelPiece handrail = piece("handrail", {x, height / 2 + 1.0f, length / 2}, {0.08f, 0.06f, slant}, trimColor);
    handrail.rotation = tilt;
    out.push_back(handrail);
    LevelPiece banister = piece("banister", {x, height / 2 + 0.5f, length / 2}, {0.08f, 1.0f, slant}, glm::vec4(1.0f));
    banister.rotation = tilt;
    banister.visible = false;
    banister.solid = true;
    banister.navExclude = true;
    out.push_back(banister);
    return out;
}

std::vector<LevelPiece> Railing::pieces() const {
    std::vector<LevelPiece> out;
    level::Line line(from, to);
    const float len = line.length();
    LevelPiece solid = line.box("railing", len / 2, height / 2, 0.0f, {len, height, 0.08f}, glm::vec4(1.0f));
    solid.visible = false;
    solid.solid = true;
    out.push_back(solid);
    out.push_back(line.box("railTop", len / 2, height, 0.0f, {len + 0.02f, 0.06f, 0.1f}, color));
    for (int i = 0; i < balusters; ++i)
        out.push_back(line.box("baluster", len * (static_cast<float>(i) + 0.5f) / static_cast<float>(balusters), height / 2, 0.0f,
                               {0.04f, height, 0.04f}, color));
    return out;
}

std::vector<LevelPiece> Fence::pieces() const {
    std::vector<LevelPiece> out;
    for (const glm::vec4& run : runs) {
        level::Line line({run.x, run.y}, {run.z, run.w});
        const float len = line.length();
        LevelPiece solid = line.box("fence", len / 2, height / 2, 0.0f, {len, height, 0.1f}, glm::vec4(1.0f));
        solid.visible = false;
        solid.solid = true;
        out.push_back(solid);
        out.push_back(line.box("railLow", len / 2, 0.4f, 0.04f, {len, 0.08f, 0.04f}, railColor));
        out.push_back(line.box("railHigh", len / 2, 1.3f, 0.04f, {len, 0.08f, 0.04f}, railColor));
        if (heights.empty() || colors.empty()) continue;
        const int bays = std::max(1, static_cast<int>(len / spacing + 1e-4f));
        const float bay = len / static_cast<float>(bays);
        for (int i = 0; i < bays; ++i) {
            float h = heights[static_cast<std::size_t>(i) % heights.size()];
            out.push_back(line.box("panel", bay * (static_cast<float>(i) + 0.5f), h / 2, 0.0f, {bay - 0.06f, h, 0.05f},
                                   colors[static_cast<std::size_t>(i) % colors.size()]));
            out.push_back(line.box("post", bay * static_cast<float>(i), 0.95f, -0.03f, {0.12f, 1.9f, 0.12f}, postColor));
        }
    }
    return out;
}

std::vector<Trees::Tree> Trees::allTrees() const {
    std::vector<Tree> all = trees;
    level::Scatter random(static_cast<unsigned>(seed));
    const glm::vec4& a = scatterArea;
    const glm::vec4& c = scatterClear;
    for (int n = 0; n < scatterCount; ++n) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            float x = random.range(a.x, a.z), z = random.range(a.y, a.w);
            float h = random.range(scatterHeights.x, scatterHeights.y), turn = random.range(0.0f, 360.0f);
            if (x > c.x && x < c.z && z > c.y && z < c.w) continue;
            all.push_back({x, z, h, turn});
            break;
        }
    }
    return all;
}

std::vector<LevelPiece> Trees::pieces() const {
    std::vector<LevelPiece> out;
    level::Scatter random(static_cast<unsigned>(seed) * 7919u + 17u);
    for (const Tree& t : allTrees()) {
        const glm::vec3 turn{0.0f, t.turn, 0.0f};
        LevelPiece trunk;
        trunk.role = "tree";
        trunk.centre = {t.x, t.height / 2, t.z};
        trunk.size = {0.5f, t.height, 0.5f};
        trunk.rotation = turn;
        trunk.visible = false;
        trunk.solid = true;
        out.push_back(trunk);
        LevelPiece bark;
        bark.role = "trunk";
        bark.mesh = "cylinder";
        bark.centre = {t.x, 0.35f * t.height, t.z};
        bark.size = {0.3f, 0.35f * t.height, 0.3f};
        bark.rotation = turn;
        bark.color = trunkColor;
        out.push_back(bark);
        for (std::size_t k = 0; k < crowns.size(); ++k) {
            LevelPiece crown;
            crown.role = "crown";
            crown.mesh = "sphere";
            float s = t.spread > 0.0f ? t.spread * crowns[k].y / crowns[0].y : crowns[k].y * t.height;
            crown.centre = {t.x + random.range(-0.2f, 0.2f), crowns[k].x * t.height, t.z + random.range(-0.2f, 0.2f)};
            crown.size = {s, 0.75f * s, s};
            crown.rotation = turn;
            crown.color = crownColors[k % crownColors.size()];
            out.push_back(crown);
        }
    }
    return out;
}

std::string Trees::readScatter(const nlohmann::json& j) {
    if (!j.is_object()) return "expected {\"count\", \"area\", \"clear\", \"heights\"}, got " + j.dump();
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string err;
        if (it.key() == "count")
            err = detail::readValue(*it, scatterCount);
        else if (it.key() == "area")
            err = detail::readValue(*it, scatterArea);
        else if (it.key() == "clear")
            err = detail::readValue(*it, scatterClear);
        else if (it.key() == "heights")
            err = detail::readValue(*it, scatterHeights);
        else
            err = "unknown key '" + it.key() + "'";
        if (!err.empty()) return "\"" + it.key() + "\": " + err;
    }
    return {};
}

ENG_REGISTER_COMPONENT(Stairs, field("steps", &Stairs::steps), field("length", &Stairs::length), field("height", &Stairs::height),
                       field("width", &Stairs::width),
                       customField<Stairs>("colors", "list of colours", [](Stairs& s, const nlohmann::json& j) { return level::readColors(j, s.colors); }),
                       field("blockColor", &Stairs::blockColor), field("trimColor", &Stairs::trimColor),
                       field("rampWidth", &Stairs::rampWidth), field("rail", &Stairs::rail), field("balusters", &Stairs::balusters))

ENG_REGISTER_COMPONENT(Railing, field("from", &Railing::from), field("to", &Railing::to), field("height", &Railing::height),
                       field("balusters", &Railing::balusters), field("color", &Railing::color))

ENG_REGISTER_COMPONENT(Fence,
                       customField<Fence>("runs", "list of [x0, z0, x1, z1]",
                                          [](Fence& f, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              if (auto err = level::readTuples(j, 4, 4, tuples); !err.empty()) return err;
                                              f.runs.clear();
                                              for (const auto& t : tuples) {
                                                  if (t[0] == t[2] && t[1] == t[3]) return std::string("a fence run needs two different ends");
                                                  f.runs.emplace_back(t[0], t[1], t[2], t[3]);
                                              }
                                              return std::string();
                                          }),
                       field("height", &Fence::height),
                       field("spacing", &Fence::spacing), field("heights", &Fence::heights),
                       customField<Fence>("colors", "list of colours", [](Fence& f, const nlohmann::json& j) { return level::readColors(j, f.colors); }),
                       field("postColor", &Fence::postColor), field("railColor", &Fence::railColor))

ENG_REGISTER_COMPONENT(Trees,
                       customField<Trees>("trees", "list of [x, z, height, turn]",
                                          [](Trees& t, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              if (auto err = level::readTuples(j, 4, 5, tuples); !err.empty()) return err;
                                              t.trees.clear();
                                              for (const auto& v : tuples) t.trees.push_back({v[0], v[1], v[2], v[3], v.size() > 4 ? v[4] : 0.0f});
                                              return std::string();
                                          }),
                       customField<Trees>("scatter", "scatter", [](Trees& t, const nlohmann::json& j) { return t.readScatter(j); }),
                       field("seed", &Trees::seed),
                       customField<Trees>("crowns", "list of [at, width]",
                                          [](Trees& t, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              if (auto err = level::readTuples(j, 2, 2, tuples); !err.empty()) return err;
                                              if (tuples.empty() || tuples[0][1] <= 0.0f) return std::string("the crowns need a first one of some width");
                                              t.crowns.clear();
                                              for (const auto& v : tuples) t.crowns.emplace_back(v[0], v[1]);
                                              return std::string();
                                          }),
                       field("trunkColor", &Trees::trunkColor),
                       customField<Trees>("crownColors", "list of colours", [](Trees& t, const nlohmann::json& j) { return level::readColors(j, t.crownColors); }))

} // namespace eng
