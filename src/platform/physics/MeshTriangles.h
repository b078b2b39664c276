#pragma once

#include <optional>
#include <string>

#include "platform/physics/TriangleMesh.h"

namespace eng {

class Resources;

/// The triangles of a mesh as a `MeshRenderer` names it ("box", "plane", "sphere", ... or
/// "model:<asset path>"), in the object's own units; nullopt with the reason in `error`.
std::optional<TriangleMesh> meshTriangles(const std::string& meshName, const Resources& resources, std::string& error);

} // namespace eng
