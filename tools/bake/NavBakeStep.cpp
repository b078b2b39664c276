/*
 * Writes the navigation mesh that the engine's navigation system already holds, without baking it
 * anew, or deletes the file when there is no mesh.
 */
#include "NavBakeStep.h"

#include <system_error>

#include "platform/core/BakedFile.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"

namespace bake {

bool NavBakeStep::run(eng::Engine& engine, const std::filesystem::path& folder, std::string& summary,
                      std::string& error) {
    const auto file = folder / eng::NavBake::kFile;
    const eng::NavigationSystem* nav = engine.subsystem<eng::NavigationSystem>();
    const eng::NavMesh* mesh = nav ? nav->mesh() : nullptr;
    if (!mesh) {
        // The overload taking an error code does not throw, and a file that was never there is no
        // error to it.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        summary = "no navigation";
        return true;
    }
    // `nav` cannot be null here, as `mesh` came from it.
    if (!eng::BakedFile::write(file, eng::NavBake::kKind, eng::NavBake::kVersion, nav->meshKey(), mesh->data(), error))
        return false;
    summary = std::string(eng::NavBake::kFile) + ", " + std::to_string(mesh->polygonCount()) + " polygons";
    return true;
}

} // namespace bake
