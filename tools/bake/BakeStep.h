#pragma once

#include <filesystem>
#include <string>

namespace eng {
class Engine;
}

namespace bake {

/// One kind of data the bake tool makes of a loaded scene, written into the scene's folder of
/// baked files (see `eng::BakedFile`, `eng::Resources::bakedPath`). The same scene must give
/// the same bytes at every run.
class BakeStep {
public:
    virtual ~BakeStep() = default;
    /// A short name for the tool's report ("navigation").
    virtual const char* name() const = 0;
    /// Writes the step's files for the engine's loaded scene into `folder`; false with the
    /// reason in `error`. `summary` gets a few words of what it wrote ("navmesh.bin, 312 polygons").
    virtual bool run(eng::Engine& engine, const std::filesystem::path& folder, std::string& summary,
                     std::string& error) = 0;
};

} // namespace bake
