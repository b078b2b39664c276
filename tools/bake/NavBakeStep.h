#pragma once

#include "BakeStep.h"

namespace bake {

/// The scene's navigation mesh, as the navigation baked it at load ("navmesh.bin", see
/// `eng::NavBake`). A scene without navigation gets no file (an old one is removed).
class NavBakeStep : public BakeStep {
public:
    const char* name() const override { return "navigation"; }
    bool run(eng::Engine& engine, const std::filesystem::path& folder, std::string& summary,
             std::string& error) override;
};

} // namespace bake
