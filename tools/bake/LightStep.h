#pragma once

#include <filesystem>
#include <string>

namespace eng {
class Scene;
}

namespace bake {

/// The light step of the bake: the static light of a loaded scene into "light.bin" (the merged
/// static meshes, their lightmap and what can be seen from where) and its light probes into
/// "probes.bin", in the scene's bake folder.
class LightStep {
public:
    /// Bakes; false with the reason.
    static bool run(const eng::Scene& scene, const std::filesystem::path& folder, std::string& error);
};

} // namespace bake
