/*
 * Runs the light, visibility and probe bakes over one shared `StaticScene`, then writes both
 * results; a failed light write skips the probe write and leaves its reason in `error`.
 */
#include "bake/LightStep.h"

#include "bake/LightBake.h"
#include "bake/ProbeBake.h"
#include "bake/StaticScene.h"
#include "bake/VisibilityBake.h"

namespace bake {

bool LightStep::run(const eng::Scene& scene, const std::filesystem::path& folder, std::string& error) {
    StaticScene statics(scene);
    LightBake light(statics);
    eng::BakedLight baked = light.run();
    VisibilityBake(statics).run(baked);
    eng::LightProbes probes = ProbeBake(statics, light).run();
    return baked.write(folder / "light.bin", error) && probes.write(folder / "probes.bin", error);
}

} // namespace bake
