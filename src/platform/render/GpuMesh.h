#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/BakedLight.h"
#include "platform/render/IndexRange.h"
#include "platform/render/MeshData.h"

namespace eng {

/// A corner of baked static geometry as the GPU takes it: a `BakedVertex` in 52 bytes instead of
/// 80 (a chapter holds some 100,000), read by the shaders as the same floats. The normal has ten
/// bits a component, the lightmap position 16 bits (it lies in 0..1), the light and the colours
/// are half floats.
struct PackedBakedVertex {
    glm::vec3 position{0.0f};
    std::uint32_t normal = 0;
    glm::vec2 uv{0.0f};
    std::uint16_t lightUv[2] = {};
    std::uint16_t tint[4] = {};
    std::uint16_t light[4] = {};  ///< the fourth unused
    std::uint16_t glow[4] = {};   ///< the fourth unused

    static PackedBakedVertex pack(const BakedVertex& v);
};

/// Triangles uploaded to the GPU (vertex array, vertex and index buffers) with their bounds.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    /// With a colour and an emissive colour for each vertex (attributes 12 and 13), linear,
    /// multiplied with and added to the instance's (merged static geometry).
    GpuMesh(const MeshData& data, const std::vector<VertexTint>& tints);
    /// Baked static geometry: attributes 0 position, 1 normal, 2 uv, 12 colour, 13 emissive
    /// colour, 14 lightmap uv, 15 light.
    GpuMesh(const std::vector<PackedBakedVertex>& vertices, const std::vector<std::uint32_t>& indices);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Makes its vertex array current (attributes 0 position, 1 normal, 2 uv); the caller may
    /// add per-instance attributes to it.
    void bind() const;
    /// Draws all triangles once for each of `count` instances, with the program in use.
    void drawInstances(int count) const;
    /// Draws one instance of only these runs of the indices.
    void drawRanges(const std::vector<IndexRange>& ranges) const;
    /// Replaces the triangles, keeping the corners (a piece left the mesh); bounds stay.
    void setIndices(const std::vector<std::uint32_t>& indices);
    int indexCount() const { return indexCount_; }
    glm::vec3 boundsMin() const { return min_; }
    glm::vec3 boundsMax() const { return max_; }

private:
    unsigned vao_ = 0;
    unsigned buffers_[3] = {0, 0, 0};
    int indexCount_ = 0;
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};

} // namespace eng
