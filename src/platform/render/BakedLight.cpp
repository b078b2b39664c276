/*
 * Packs a scene's baked light into one payload and back, and computes the keys that tie a bake to
 * its scene. `bakedPieceKey` gives a number per static piece, `inputKey` folds those and the
 * lights into one, and `write` passes that on with the payload so that `read` can turn down a bake
 * of other inputs. `write` and `read` must handle the same fields in the same order, since the
 * payload carries no tags. `read` also checks the indices and sizes that `BakedStatics` later uses
 * unchecked. The visibility queries answer true where the grid knows nothing.
 */
#include "platform/render/BakedLight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

#include "platform/core/BakeHash.h"
#include "platform/render/BakedPayload.h"

namespace eng {

namespace {

constexpr const char* kKind = "LITE";
// Also hashed into `inputKey`, so raising it changes the key too. A change to what `write` puts
// out, or to the layout of a struct it copies, needs a new number.
constexpr std::uint32_t kVersion = 1;
// Cells and texels beyond these are a damaged file, not a scene.
constexpr int kLargestGrid = 1 << 16;
constexpr int kLargestLightmap = 8192;

// Copied into the payload byte for byte. The flag is 32 bits wide, not a bool, so that no padding
// follows it: four 4-byte numbers make 16 bytes.
struct MeshHeader {
    glm::ivec3 cell;
    std::uint32_t vertexLit;
};

} // namespace

int BakedVisibility::indexOf(const glm::ivec3& c) const {
    if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= size.x || c.y >= size.y || c.z >= size.z) return -1;
    // With a size of (4, 3, 2), cell (1, 2, 1) gives 1 + 4 * (2 + 3 * 1) = 21, and the last cell
    // gives 23.
    return c.x + size.x * (c.y + size.y * c.z);
}

int BakedVisibility::cellAt(const glm::vec3& point) const {
    if (cellSize <= 0.0f) return -1;
    // Floor, not a plain cast: a point just below the origin, at -0.1 cells, must become -1 and
    // fall outside, where truncation would put it in cell 0.
    glm::vec3 at = glm::floor((point - origin) / cellSize);
    // Written as a negated "less than" so that NaN fails it too; converting NaN or a huge float to
    // int is undefined.
    if (!(std::fabs(at.x) < 1e6f && std::fabs(at.y) < 1e6f && std::fabs(at.z) < 1e6f)) return -1;
    return indexOf(glm::ivec3(at));
}

namespace {

// Index 70 is bit 6 of word 1. A missing set means "unknown" and gives true, but an index past the
// end of a set that exists gives false.
bool bit(const std::vector<std::vector<std::uint64_t>>& sets, int from, int index) {
    if (from < 0 || index < 0 || from >= static_cast<int>(sets.size())) return true;
    const std::vector<std::uint64_t>& bits = sets[static_cast<std::size_t>(from)];
    if (bits.empty()) return true;
    auto word = static_cast<std::size_t>(index) / 64;
    return word < bits.size() && ((bits[word] >> (static_cast<unsigned>(index) % 64)) & 1u) != 0;
}

} // namespace

bool BakedVisibility::seesCell(int from, int to) const { return bit(cells, from, to); }
bool BakedVisibility::seesMesh(int from, int mesh) const { return bit(meshes, from, mesh); }

std::uint8_t BakedLight::encode(float light) {
    // The square root spends more of the 256 steps on dim light. Light 1 of a range of 4 gives
    // sqrt(0.25) * 255 = 127.5, stored as 128, which `decode` turns back into about 1.008.
    float v = std::sqrt(std::clamp(light / kLightRange, 0.0f, 1.0f));
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

float BakedLight::decode(std::uint8_t value) {
    float v = static_cast<float>(value) / 255.0f;
    return v * v * kLightRange;
}

std::uint64_t BakedLight::inputKey(const std::vector<std::uint64_t>& pieces, const std::vector<LightItem>& lights) {
    BakeHash h;
    h.u32(kVersion).u64(pieces.size());
    for (std::uint64_t p : pieces) h.u64(p);
    // The lights in an order of their own: the game registers them as they switch on, the bake
    // finds them in the tree.
    std::vector<LightItem> sorted = lights;
    // Holds the same fields as are hashed below. One that was hashed but not compared here would
    // let two lights differing only in it change the key with their order.
    auto fields = [](const LightItem& l) {
        return std::array<float, 13>{static_cast<float>(l.type), l.position.x, l.position.y, l.position.z,
                                     l.direction.x, l.direction.y, l.direction.z, l.color.r, l.color.g, l.color.b,
                                     l.intensity, l.range, l.spotAngle};
    };
    std::sort(sorted.begin(), sorted.end(), [&](const LightItem& a, const LightItem& b) { return fields(a) < fields(b); });
    h.u64(sorted.size());
    for (const LightItem& l : sorted) {
        h.u32(static_cast<std::uint32_t>(l.type));
        for (const glm::vec3* v : {&l.position, &l.direction, &l.color})
            for (int i = 0; i < 3; ++i) h.f32((*v)[i]);
        h.f32(l.intensity).f32(l.range).f32(l.spotAngle);
    }
    return h.value();
}

bool BakedLight::write(const std::filesystem::path& file, std::uint64_t key, std::string& error) const {
    BakedPayloadWriter out;
    out.array(pieces);
    out.value(static_cast<std::int32_t>(lightmapWidth));
    out.value(static_cast<std::int32_t>(lightmapHeight));
    out.array(lightmap);
    out.value(static_cast<std::uint64_t>(meshes.size()));
    for (const BakedMesh& m : meshes) {
        out.text(m.texture);
        out.value(MeshHeader{m.cell, m.vertexLit ? 1u : 0u});
        out.array(m.vertices);
        out.array(m.indices);
        out.array(m.pieces);
    }
    out.value(visibility.origin);
    out.value(visibility.cellSize);
    out.value(visibility.size);
    out.value(static_cast<std::uint64_t>(visibility.cells.size()));
    // Counts on `visibility.meshes` having a list for each entry of `visibility.cells`; the two
    // are stored in pairs under one count.
    for (std::size_t i = 0; i < visibility.cells.size(); ++i) {
        out.array(visibility.cells[i]);
        out.array(visibility.meshes[i]);
    }
    return BakedFile::write(file, kKind, kVersion, key, out.bytes(), error);
}

// Starts from an empty bake and empties it again if the payload fails a check, so a half-read bake
// is never left behind. `reason` is untouched on success.
BakedFile::Status BakedLight::read(const std::filesystem::path& file, std::uint64_t key, std::string& reason) {
    *this = BakedLight{};
    BakedFile::Contents contents = BakedFile::read(file, kKind, kVersion, key);
    if (contents.status != BakedFile::Status::Current) {
        reason = contents.reason;
        return contents.status;
    }
    BakedPayloadReader in(std::move(contents.payload));
    pieces = in.array<std::uint64_t>();
    lightmapWidth = in.value<std::int32_t>();
    lightmapHeight = in.value<std::int32_t>();
    lightmap = in.array<std::uint8_t>();
    // The limits come first, so a negative side is never cast to an unsigned size. A lightmap of 2
    // by 3 texels needs 24 bytes.
    if (lightmapWidth < 0 || lightmapHeight < 0 || lightmapWidth > kLargestLightmap ||
        lightmapHeight > kLargestLightmap ||
        lightmap.size() != static_cast<std::size_t>(lightmapWidth) * static_cast<std::size_t>(lightmapHeight) * 4)
        in.fail("the lightmap's size does not match its texels");
    auto meshCount = in.value<std::uint64_t>();
    if (meshCount > pieces.size() + 1) in.fail("more meshes than pieces");
    // Stops at the first failure, so a damaged count cannot go on adding empty meshes.
    for (std::uint64_t i = 0; in.ok() && i < meshCount; ++i) {
        BakedMesh& m = meshes.emplace_back();
        m.texture = in.text();
        auto header = in.value<MeshHeader>();
        m.cell = header.cell;
        m.vertexLit = header.vertexLit != 0;
        m.vertices = in.array<BakedVertex>();
        m.indices = in.array<std::uint32_t>();
        m.pieces = in.array<BakedMesh::PieceRange>();
        for (std::uint32_t index : m.indices)
            if (index >= m.vertices.size()) in.fail("a triangle names a corner the mesh lacks");
        // `first` is checked before the subtraction, which therefore cannot wrap. With 12 indices,
        // first 9 and count 3 pass, while count 4 fails.
        for (const BakedMesh::PieceRange& r : m.pieces)
            if (r.piece >= pieces.size() || r.first > m.indices.size() || r.count > m.indices.size() - r.first)
                in.fail("a piece's triangles lie outside its mesh");
    }
    visibility.origin = in.value<glm::vec3>();
    visibility.cellSize = in.value<float>();
    visibility.size = in.value<glm::ivec3>();
    const glm::ivec3& s = visibility.size;
    // Bounding each axis first keeps the 64-bit product from overflowing: at most 2^48.
    if (s.x < 0 || s.y < 0 || s.z < 0 || s.x > kLargestGrid || s.y > kLargestGrid || s.z > kLargestGrid ||
        static_cast<long long>(s.x) * s.y * s.z > kLargestGrid)
        in.fail("the visibility grid is out of range");
    auto cells = in.value<std::uint64_t>();
    // `cellCount` multiplies plain ints, so it is asked only once the size has passed the check
    // above.
    if (in.ok() && cells != static_cast<std::uint64_t>(visibility.cellCount())) in.fail("the visibility grid is cut short");
    for (std::uint64_t i = 0; in.ok() && i < cells; ++i) {
        visibility.cells.push_back(in.array<std::uint64_t>());
        visibility.meshes.push_back(in.array<std::uint64_t>());
    }
    if (!in.finished()) {
        reason = in.error();
        *this = BakedLight{};
        return BakedFile::Status::Broken;
    }
    return BakedFile::Status::Current;
}

std::uint64_t bakedPieceKey(const std::string& path, int rendererIndex, const std::string& mesh,
                            const std::string& texture, const glm::vec4& color, const glm::vec3& emissive,
                            const float* world16) {
    // FNV-1a over the names and the values rounded to a tenth of a millimetre, so that the
    // float noise of two loads does not tell them apart.
    std::uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Hashing the rounded integer also makes 0.0 and -0.0 alike. 1.00004 becomes 10000, the same
    // as 1.0.
    auto number = [&](float v) {
        long long q = std::llround(static_cast<double>(v) * 1e4);
        bytes(&q, sizeof q);
    };
    for (const std::string* s : {&path, &mesh, &texture}) {
        bytes(s->data(), s->size());
        // The zero byte ends each name, so that "ab", "c" and "a", "bc" do not run together into
        // the same bytes.
        bytes("\0", 1);
    }
    bytes(&rendererIndex, sizeof rendererIndex);
    for (int i = 0; i < 4; ++i) number(color[i]);
    for (int i = 0; i < 3; ++i) number(emissive[i]);
    for (int i = 0; i < 16; ++i) number(world16[i]);
    return h;
}

} // namespace eng
