#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

/// The light that falls on a point from every side, as a linear function of the surface's
/// normal: for each of red, green and blue, irradiance(n) = w + dot(xyz, n) (linear light).
struct ProbeLight {
    glm::vec4 r{0.0f}, g{0.0f}, b{0.0f};

    glm::vec3 at(const glm::vec3& normal) const;
    ProbeLight& operator+=(const ProbeLight& o);
    ProbeLight operator*(float s) const;
};

/// A grid of light probes from the bake: the baked light and its shadows at points `spacing`
/// metres apart from `origin`, for the things that move. Probes inside solid geometry are
/// marked invalid and left out of the blend.
class LightProbes {
public:
    glm::vec3 origin{0.0f};
    float spacing = 1.0f;
    glm::ivec3 size{0};
    std::vector<ProbeLight> probes;   ///< x fastest, then y, then z
    std::vector<std::uint8_t> valid;  ///< 1 where the probe stands in open space

    bool empty() const { return probes.empty(); }
    int indexOf(const glm::ivec3& at) const { return at.x + size.x * (at.y + size.y * at.z); }
    /// The light at a point: the eight probes around it blended by distance, the invalid ones
    /// left out; outside the grid, the nearest probes at its edge.
    ProbeLight sample(const glm::vec3& point) const;

    bool write(const std::filesystem::path& file, std::string& error) const;
    bool read(const std::filesystem::path& file, std::string& error);
};

} // namespace eng
