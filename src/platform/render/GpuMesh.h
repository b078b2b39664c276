#pragma once

#include <glm/vec3.hpp>

#include "platform/render/BakedLight.h"
#include "platform/render/MeshData.h"

namespace eng {

/// Triangles uploaded to the GPU (vertex array, vertex and index buffers) with their bounds.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    /// With a colour and an emissive colour for each vertex (attributes 12 and 13), linear,
    /// multiplied with and added to the instance's (merged static geometry).
    GpuMesh(const MeshData& data, const std::vector<VertexTint>& tints);
    /// Baked static geometry: attributes 0 position, 1 normal, 2 uv, 12 colour, 13 emissive
    /// colour, 14 lightmap uv, 15 light.
    GpuMesh(const std::vector<BakedVertex>& vertices, const std::vector<std::uint32_t>& indices);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Makes its vertex array current (attributes 0 position, 1 normal, 2 uv); the caller may
    /// add per-instance attributes to it.
    void bind() const;
    /// Draws all triangles once for each of `count` instances, with the program in use.
    void drawInstances(int count) const;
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
