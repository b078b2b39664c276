/*
 * Bakes the light and the probes of the engine's scene into two files that share one input key.
 * The order matters: `ProbeBake` reads surface light through `lightAt`, which holds only after
 * `light.run()`, and the visibility bake works on the baked result before it is written.
 */
#include "LightBakeStep.h"

#include "bake/LightBake.h"
#include "bake/ProbeBake.h"
#include "bake/StaticScene.h"
#include "bake/VisibilityBake.h"
#include "platform/core/Engine.h"

namespace bake {

bool LightBakeStep::run(eng::Engine& engine, const std::filesystem::path& folder, std::string& summary,
                        std::string& error) {
    StaticScene statics(engine.scene());
    LightBake light(statics);
    eng::BakedLight baked = light.run();
    VisibilityBake(statics).run(baked);
    eng::LightProbes probes = ProbeBake(statics, light).run();
    const std::uint64_t key = statics.inputKey();
    // The `||` stops at the first failure, so the probes are not written when the light fails, and
    // `summary` is set only after both writes succeed.
    if (!baked.write(folder / eng::BakedLight::kFile, key, error) ||
        !probes.write(folder / eng::LightProbes::kFile, key, error))
        return false;
    summary = std::string(eng::BakedLight::kFile) + ", " + std::to_string(statics.pieces.size()) + " pieces, " +
              std::to_string(statics.lights.size()) + " lights, lightmap " + std::to_string(baked.lightmapWidth) + "x" +
              std::to_string(baked.lightmapHeight) + "; " + eng::LightProbes::kFile + ", " +
              std::to_string(probes.probeCount()) + " probes";
    return true;
}

} // namespace bake
