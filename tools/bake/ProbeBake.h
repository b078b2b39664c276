#pragma once

#include "bake/LightBake.h"
#include "bake/StaticScene.h"
#include "platform/render/LightProbes.h"

namespace bake {

/// Bakes the light probes of a scene: a grid over its static geometry (a metre apart, wider
/// where the scene is large), each probe taking the baked lights' direct light with its soft
/// shadows and the baked light of the surfaces around it, as a light per side
/// (`eng::ProbeLight`). Probes inside solid geometry are marked invalid and take the light of
/// their open neighbours, for points that have no other.
class ProbeBake {
public:
    struct Settings {
        float spacing = 1.0f;
        /// Probes at most; the spacing grows until the grid fits.
        int probeBudget = 120000;
        int gatherRays = 48;
        int threads = 0;
    };

    ProbeBake(const StaticScene& scene, const LightBake& surfaces) : ProbeBake(scene, surfaces, Settings{}) {}
    ProbeBake(const StaticScene& scene, const LightBake& surfaces, Settings settings);

    eng::LightProbes run();

private:
    const StaticScene& scene_;
    const LightBake& surfaces_;
    Settings settings_;
};

} // namespace bake
