/*
 * Turns listed and randomly scattered trees into level pieces and reads both from scene data. The
 * registered field readers fill the component's members; pieces() then calls allTrees(), which
 * appends the scattered trees to a copy of the listed ones, and emits for each tree an undrawn
 * collider, a bark cylinder and one sphere per crown. Both methods are const and start a fresh
 * random sequence from the seed on every call, so repeated calls with unchanged fields give the
 * same trees. A reader reports success with an empty string and failure with a message.
 */
#include "platform/level/Trees.h"

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<Trees::Tree> Trees::allTrees() const {
    std::vector<Tree> all = trees;
    // A local generator, not a member: a second call starts the sequence again and places the same
    // trees.
    level::Scatter random(static_cast<unsigned>(seed));
    const glm::vec4& a = scatterArea;
    const glm::vec4& c = scatterClear;
    for (int n = 0; n < scatterCount; ++n) {
        // A tree gets up to 100 tries at a spot outside the clear rectangle. If all of them land
        // inside, it is left out, so the result can hold fewer than scatterCount scattered trees.
        for (int attempt = 0; attempt < 100; ++attempt) {
            float x = random.range(a.x, a.z), z = random.range(a.y, a.w);
            // Height and turn are drawn before the clear test, so every attempt uses up four
            // numbers, rejected or not. Moving these draws below the test would rearrange the
            // scatter of existing seeds.
            float h = random.range(scatterHeights.x, scatterHeights.y), turn = random.range(0.0f, 360.0f);
            // The comparisons are strict: a spot on the border is kept, and the default all-zero
            // rectangle rejects nothing.
            if (x > c.x && x < c.z && z > c.y && z < c.w) continue;
            all.push_back({x, z, h, turn});
            break;
        }
    }
    return all;
}

std::vector<LevelPiece> Trees::pieces() const {
    std::vector<LevelPiece> out;
    // A different start from the one in allTrees(), so the crown offsets do not repeat the draws
    // that placed the trees: seed 1 gives 7936 here. The arithmetic is unsigned, so a large seed
    // wraps around.
    level::Scatter random(static_cast<unsigned>(seed) * 7919u + 17u);
    for (const Tree& t : allTrees()) {
        const glm::vec3 turn{0.0f, t.turn, 0.0f};
        LevelPiece trunk;
        trunk.role = "tree";
        // Half the height as the centre puts the foot of the collider at y = 0; no ground height
        // is looked up.
        trunk.centre = {t.x, t.height / 2, t.z};
        trunk.size = {0.5f, t.height, 0.5f};
        trunk.rotation = turn;
        // The collider is solid but not drawn; the bark and the crowns below are what is seen.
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
            // A given spread is the first crown's width, and the others keep their proportion to
            // it: with the default crowns, spread 4 gives 4, then 4 * 0.45 / 0.62 = 2.9. Without a
            // spread the width follows the height: a tree of height 10 gets 6.2, 4.5 and 3. The
            // division needs a first crown of nonzero width, which the "crowns" reader insists on.
            float s = t.spread > 0.0f ? t.spread * crowns[k].y / crowns[0].y : crowns[k].y * t.height;
            // Braces evaluate left to right, so the x offset is drawn before the z offset on every
            // compiler.
            crown.centre = {t.x + random.range(-0.2f, 0.2f), crowns[k].x * t.height, t.z + random.range(-0.2f, 0.2f)};
            crown.size = {s, 0.75f * s, s};
            crown.rotation = turn;
            // Colours repeat in turn when there are more crowns than colours.
            crown.color = crownColors[k % crownColors.size()];
            out.push_back(crown);
        }
    }
    return out;
}

// Reads the given keys straight into the members and stops at the first error. Absent keys keep
// their values, and keys read before the failing one stay applied.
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

ENG_REGISTER_COMPONENT(Trees,
                       customField<Trees>("trees", "list of [x, z, height, turn]",
                                          [](Trees& t, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              // The tuples go into a local list first, so a
                                              // malformed value leaves the trees as they were.
                                              if (auto err = level::readTuples(j, 4, 5, tuples); !err.empty()) return err;
                                              t.trees.clear();
                                              // The fifth number is optional; a spread of 0 tells
                                              // pieces() to size the crowns by the height.
                                              for (const auto& v : tuples) t.trees.push_back({v[0], v[1], v[2], v[3], v.size() > 4 ? v[4] : 0.0f});
                                              return std::string();
                                          }),
                       customField<Trees>("scatter", "scatter", [](Trees& t, const nlohmann::json& j) { return t.readScatter(j); }),
                       field("seed", &Trees::seed),
                       customField<Trees>("crowns", "list of [at, width]",
                                          [](Trees& t, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              if (auto err = level::readTuples(j, 2, 2, tuples); !err.empty()) return err;
                                              // pieces() divides by the first crown's width, so an
                                              // empty list or a width of zero or less is refused
                                              // before the old crowns are cleared.
                                              if (tuples.empty() || tuples[0][1] <= 0.0f) return std::string("the crowns need a first one of some width");
                                              t.crowns.clear();
                                              for (const auto& v : tuples) t.crowns.emplace_back(v[0], v[1]);
                                              return std::string();
                                          }),
                       field("trunkColor", &Trees::trunkColor),
                       customField<Trees>("crownColors", "list of colours", [](Trees& t, const nlohmann::json& j) { return level::readColors(j, t.crownColors); }))

} // namespace eng
