#pragma once

#include "bake/StaticScene.h"
#include "platform/render/BakedLight.h"

namespace bake {

/// Bakes what can be seen from where (`eng::BakedVisibility`): from points scattered in each
/// cell the camera may stand in, rays in every direction; the baked meshes they meet and the
/// cells they cross are seen from that cell, and so is every mesh whose pieces' middles lie in
/// a crossed cell. The cells crossed, grown by one all round, are where a moving thing may be
/// seen. A cell whose rays reach the sky often (the yard) or that has no open point (inside a
/// wall) sees everything.
class VisibilityBake {
public:
    struct Settings {
        int origins = 16;
        int raysPerOrigin = 192;
        /// Of the first rays, the share that may reach the sky before the cell counts as outdoors.
        float outdoors = 0.2f;
        int threads = 0;
    };

    explicit VisibilityBake(const StaticScene& scene) : VisibilityBake(scene, Settings{}) {}
    VisibilityBake(const StaticScene& scene, Settings settings);

    /// Fills the visibility of the bake, whose grid and meshes `LightBake` laid out.
    void run(eng::BakedLight& baked) const;

private:
    const StaticScene& scene_;
    Settings settings_;
};

} // namespace bake
