#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/BakedFile.h"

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
/// marked invalid and left out of the blend, and so are those a wall hides from the point
/// sampled: each cell of the grid is cut into eight parts, and each part knows which of the
/// cell's eight probes its middle sees.
class LightProbes {
public:
    glm::vec3 origin{0.0f};
    float spacing = 1.0f;
    glm::ivec3 size{0};
    std::vector<std::uint8_t> valid;  ///< 1 where the probe stands in open space

    /// Sets the probes' light, x fastest, then y, then z. It is kept as half floats (a relative
    /// error of 1/2048; light below 6e-5 counts as none): a chapter holds some 100,000 probes.
    void setProbes(const std::vector<ProbeLight>& light);
    std::size_t probeCount() const { return packed_.size(); }
    ProbeLight probe(std::size_t index) const;

    /// Sets, for each cell (the probe at its lowest corner, in the probes' order) and each of its
    /// eight parts (x, y, z halves as bits 0, 1, 2), the cell's corners seen from the part's
    /// middle (corner bits likewise): eight masks a cell; empty: all seen. Only the cells with
    /// a wall across them are kept, a sixth or so.
    void setSeen(const std::vector<std::uint8_t>& masks);
    /// The corners of its cell that a part of a cell sees (all where no wall crosses it).
    std::uint8_t seen(std::size_t cell, int part) const;

    bool empty() const { return packed_.empty(); }
    int indexOf(const glm::ivec3& at) const { return at.x + size.x * (at.y + size.y * at.z); }
    /// The light at a point: the eight probes around it blended by distance, the invalid ones
    /// left out; outside the grid, the nearest probes at its edge.
    ProbeLight sample(const glm::vec3& point) const;

    /// The file's name in a scene's bake folder.
    static constexpr const char* kFile = "probes.bin";
    /// Writes the file with the key of its inputs (`BakedLight::inputKey`); false with the reason.
    bool write(const std::filesystem::path& file, std::uint64_t key, std::string& error) const;
    /// Reads a file written for the same key; anything but current leaves the grid empty.
    BakedFile::Status read(const std::filesystem::path& file, std::uint64_t key, std::string& reason);

private:
    /// One probe's `ProbeLight` as half floats: red, green, blue, each x, y, z, w.
    struct Packed {
        std::uint16_t r[4], g[4], b[4];
    };
    std::vector<Packed> packed_;
    std::vector<std::uint64_t> walled_;        // a bit a cell: some part does not see all corners
    std::vector<std::uint32_t> walledBefore_;  // walled cells in the words before each word
    std::vector<std::uint8_t> masks_;          // eight a walled cell, in the cells' order

    void countWalled();
};

} // namespace eng
