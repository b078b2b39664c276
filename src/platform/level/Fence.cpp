/*
 * Builds fences run by run in coordinates local to the run: distance along it, height, and offset
 * to the side, which `level::Line` turns into boxes. The collider and rails span the whole run,
 * while panels and posts are placed bay by bay.
 */
#include "platform/level/Fence.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> Fence::pieces() const {
    std::vector<LevelPiece> out;
    for (const glm::vec4& run : runs) {
        level::Line line({run.x, run.y}, {run.z, run.w});
        const float len = line.length();
        LevelPiece solid = line.box("fence", len / 2, height / 2, 0.0f, {len, height, 0.1f}, glm::vec4(1.0f));
        // The collider stays one box however the bays fall, so the white colour given to it is not
        // seen.
        solid.visible = false;
        solid.solid = true;
        out.push_back(solid);
        out.push_back(line.box("railLow", len / 2, 0.4f, 0.04f, {len, 0.08f, 0.04f}, railColor));
        out.push_back(line.box("railHigh", len / 2, 1.3f, 0.04f, {len, 0.08f, 0.04f}, railColor));
        // Without a pattern the run keeps its collider and rails but gets no panels or posts.
        if (heights.empty() || colors.empty()) continue;
        // Rounding down widens the bays to fill the run: 10 long at spacing 2.4 gives 4 bays of
        // 2.5. The small addition keeps an exact multiple from losing a bay to float error, and a
        // run shorter than the spacing still gets one.
        const int bays = std::max(1, static_cast<int>(len / spacing + 1e-4f));
        const float bay = len / static_cast<float>(bays);
        for (int i = 0; i < bays; ++i) {
            float h = heights[static_cast<std::size_t>(i) % heights.size()];
            // The panel stops 0.03 short of both ends of its bay, a gap that the 0.12 wide posts
            // cover.
            out.push_back(line.box("panel", bay * (static_cast<float>(i) + 0.5f), h / 2, 0.0f, {bay - 0.06f, h, 0.05f},
                                   colors[static_cast<std::size_t>(i) % colors.size()]));
            out.push_back(line.box("post", bay * static_cast<float>(i), 0.95f, -0.03f, {0.12f, 1.9f, 0.12f}, postColor));
        }
    }
    return out;
}

ENG_REGISTER_COMPONENT(Fence,
                       customField<Fence>("runs", "list of [x0, z0, x1, z1]",
                                          [](Fence& f, const nlohmann::json& j) {
                                              std::vector<std::vector<float>> tuples;
                                              if (auto err = level::readTuples(j, 4, 4, tuples); !err.empty()) return err;
                                              f.runs.clear();
                                              for (const auto& t : tuples) {
                                                  // Equal ends would make a run of length 0, whose
                                                  // single bay would get a panel of width -0.06.
                                                  if (t[0] == t[2] && t[1] == t[3]) return std::string("a fence run needs two different ends");
                                                  f.runs.emplace_back(t[0], t[1], t[2], t[3]);
                                              }
                                              return std::string();
                                          }),
                       field("height", &Fence::height),
                       field("spacing", &Fence::spacing), field("heights", &Fence::heights),
                       customField<Fence>("colors", "list of colours", [](Fence& f, const nlohmann::json& j) { return level::readColors(j, f.colors); }),
                       field("postColor", &Fence::postColor), field("railColor", &Fence::railColor))

} // namespace eng
