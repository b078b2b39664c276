#pragma once

#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace bake {

/// The baked shapes of the tree builder's pieces, coarser than the built-in ones it asks for:
/// trees were most of the chapters' baked triangles, and the software rasteriser of our test
/// machines pays for every one. A dark crown lit at its corners shows no facets.
class TreeShapes {
public:
    /// The shape the bake draws a piece of the tree builder with, or nullopt for any other piece.
    static std::optional<eng::MeshData> replacement(std::string_view objectName, std::string_view mesh);
    /// A crown: a sphere of diameter 1 made from an icosahedron cut once (80 triangles where the
    /// built-in sphere has 500 and more).
    static eng::MeshData crown();
    /// A trunk: an eight-sided tube of diameter 1 and height 2 along y, open at both ends (its
    /// foot stands in the ground and its top in the lowest crown).
    static eng::MeshData trunk();
};

} // namespace bake
