#pragma once

#include "BakeStep.h"

namespace bake {

/// The scene's static light: the merged static meshes with their lightmap and what can be seen
/// from where ("light.bin", `eng::BakedLight`) and the light probes ("probes.bin",
/// `eng::LightProbes`), both keyed by the static pieces and lights they were baked from.
class LightBakeStep : public BakeStep {
public:
    const char* name() const override { return "light"; }
    bool run(eng::Engine& engine, const std::filesystem::path& folder, std::string& summary,
             std::string& error) override;
};

} // namespace bake
