#pragma once

#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace eng {

/// The built-in shapes, centred on the object's origin. Round ones are made of `segments` sides
/// around (a multiple of 4).
class Primitives {
public:
    static constexpr int kRoundSegments = 24;

    /// A cube of side 1.
    static MeshData box();
    /// A 10 x 10 square in the x-z plane, seen from above.
    static MeshData plane();
    /// A 1 x 1 square in the x-y plane, facing -z (seen by a camera looking along +z).
    static MeshData quad();
    /// A sphere of diameter 1.
    static MeshData sphere(int segments = kRoundSegments);
    /// A cylinder of diameter 1 and height 2 along y.
    static MeshData cylinder(int segments = kRoundSegments);
    /// A capsule of diameter 1 and height 2 along y.
    static MeshData capsule(int segments = kRoundSegments);
    /// The shape of a name ("box", "plane", "quad", "sphere", "cylinder", "capsule"), or nullopt.
    static std::optional<MeshData> byName(std::string_view name, int segments = kRoundSegments);
    /// Whether a shape of a name is round (made of segments).
    static bool isRound(std::string_view name);
    /// Orders each triangle's corners to agree with its vertex normals, so that a shape's maker
    /// need not care about winding.
    static void orientTriangles(MeshData& mesh);
};

} // namespace eng
