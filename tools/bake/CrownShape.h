#pragma once

#include <string_view>

#include "platform/render/MeshData.h"

namespace bake {

/// The baked shape of a tree's crown: a sphere of diameter 1 made from an icosahedron cut once
/// (80 triangles instead of the built-in sphere's 500 and more). The software rasteriser of our
/// test machines pays for every triangle, and a dark crown lit at its corners shows no facets.
class CrownShape {
public:
    /// Whether the baked geometry draws a piece with this shape: a sphere the tree builder made.
    static bool replaces(std::string_view objectName, std::string_view mesh);
    static eng::MeshData build();
};

} // namespace bake
