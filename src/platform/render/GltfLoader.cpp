/*
 * Loads a glTF file with tinygltf and flattens its node tree into a list of parts, one for each
 * triangle primitive, with placements applied and x mirrored. `load` picks the root nodes,
 * `ModelBuilder` walks down from them multiplying matrices, and `AccessorReader` decodes raw
 * buffer bytes into vertices and indices. The first error ends the walk and reaches the caller
 * through the shared `error` string. TINYGLTF_IMPLEMENTATION makes the header emit the library's
 * function bodies, so it must stand before the include and in one source file only.
 */
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include "platform/render/GltfLoader.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace eng {

namespace {

/// Reads element `index` of an accessor as floats (normalised integers become 0..1).
class AccessorReader {
public:
    // Each early return leaves `data_` null, which is what `valid()` tests. `get` and `index`
    // check nothing themselves, so call them only on a valid reader and below `count()`.
    AccessorReader(const tinygltf::Model& model, const tinygltf::Accessor& accessor) : accessor_(accessor) {
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) return;
        const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return;
        const tinygltf::Buffer& buffer = model.buffers[view.buffer];
        stride_ = static_cast<std::size_t>(accessor.ByteStride(view));
        componentSize_ = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType));
        components_ = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
        std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a full stride. Three float vec3 in a 32
        // byte stride need 32 * 2 + 12 = 76 bytes, not 96.
        std::size_t need = accessor.count == 0 ? 0 : stride_ * (accessor.count - 1) + componentSize_ * components_;
        if (stride_ == 0 || start + need > buffer.data.size() || start + need > view.byteOffset + view.byteLength) return;
        data_ = buffer.data.data() + start;
    }

    bool valid() const { return data_ != nullptr; }
    std::size_t count() const { return accessor_.count; }
    std::size_t components() const { return components_; }

    float get(std::size_t index, std::size_t component) const {
        const unsigned char* p = data_ + index * stride_ + component * componentSize_;
        switch (accessor_.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read<float>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(read<std::uint8_t>(p), 255.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return scaled(read<std::uint16_t>(p), 65535.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return static_cast<float>(read<std::uint32_t>(p));
        case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(read<std::int8_t>(p), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return scaled(read<std::int16_t>(p), 32767.0f);
        default: return 0.0f;
        }
    }

    // Reads whole numbers without going through `get`, because a float is exact only up to
    // 16,777,216 and larger indices would be rounded.
    std::uint32_t index(std::size_t i) const {
        const unsigned char* p = data_ + i * stride_;
        switch (accessor_.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read<std::uint8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read<std::uint16_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read<std::uint32_t>(p);
        default: return 0;
        }
    }

private:
    // Only a reference is kept, as `data_` is only a pointer into the model's buffer: the model
    // must outlive the reader.
    const tinygltf::Accessor& accessor_;
    const unsigned char* data_ = nullptr;
    std::size_t stride_ = 0;
    std::size_t componentSize_ = 0;
    std::size_t components_ = 0;

    template <class T>
    static T read(const unsigned char* p) {
        // Copied byte by byte because the address need not be aligned for T.
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    template <class T>
    float scaled(T value, float max) const {
        // Signed types have one more negative step than positive ones: -128 / 127 is about -1.008,
        // which the max brings back to -1.
        return accessor_.normalized ? std::max(static_cast<float>(value) / max, -1.0f) : static_cast<float>(value);
    }
};

// The node's placement relative to its parent. A full matrix wins; otherwise translation *
// rotation * scale, so a point is scaled first and moved last. Parts that are not given count as
// identity.
glm::mat4 nodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        // Both sides are column by column, so the numbers go over in order.
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
        return m;
    }
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// glTF colour factors are linear; the power 1/2.2 approximates display encoding, so 0.5 becomes
// about 0.73. The clamp keeps negative values out of `pow` and cuts off those above 1.
glm::vec3 toAuthored(glm::vec3 linear) {
    return glm::pow(glm::clamp(linear, 0.0f, 1.0f), glm::vec3(1.0f / 2.2f));
}

// Copies a texture's picture into RGBA. A bad reference, a depth other than 8 bits or too little
// pixel data gives nullopt, and the part then simply has no texture.
std::optional<Image> imageOf(const tinygltf::Model& model, int textureIndex) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(model.textures.size())) return std::nullopt;
    int source = model.textures[textureIndex].source;
    if (source < 0 || source >= static_cast<int>(model.images.size())) return std::nullopt;
    const tinygltf::Image& img = model.images[source];
    if (img.width <= 0 || img.height <= 0 || img.bits != 8 || img.component < 1 || img.component > 4 ||
        img.image.size() < static_cast<std::size_t>(img.width) * img.height * img.component)
        return std::nullopt;
    Image out(img.width, img.height);
    for (int i = 0; i < img.width * img.height; ++i) {
        const unsigned char* p = &img.image[static_cast<std::size_t>(i) * img.component];
        std::uint8_t* q = &out.rgba[static_cast<std::size_t>(i) * 4];
        // One or two channels mean grey, with alpha as the second: (200, 50) becomes (200, 200,
        // 200, 50). Without an alpha channel the pixel is opaque, 255.
        q[0] = p[0];
        q[1] = img.component >= 3 ? p[1] : p[0];
        q[2] = img.component >= 3 ? p[2] : p[0];
        q[3] = img.component == 4 ? p[3] : img.component == 2 ? p[1] : 255;
    }
    return out;
}

// An index out of range, such as -1 for a primitive without material, leaves the part's defaults
// untouched.
void applyMaterial(const tinygltf::Model& model, int materialIndex, ModelPart& part) {
    if (materialIndex < 0 || materialIndex >= static_cast<int>(model.materials.size())) return;
    const tinygltf::Material& m = model.materials[materialIndex];
    const std::vector<double>& base = m.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4) {
        glm::vec3 rgb = toAuthored(glm::vec3(base[0], base[1], base[2]));
        // Alpha is not a colour and so skips the encoding.
        part.color = glm::vec4(rgb, static_cast<float>(base[3]));
    }
    if (m.emissiveFactor.size() == 3)
        part.emissive = toAuthored(glm::vec3(m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]));
    part.texture = imageOf(model, m.pbrMetallicRoughness.baseColorTexture.index);
}

/// Normals from the faces, for primitives that come without them.
void computeNormals(MeshData& mesh) {
    for (Vertex& v : mesh.vertices) v.normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product is twice as long as the triangle's area, so large faces weigh more in
        // the sum. Its direction follows the corner order, so the winding must be final and the
        // indices checked before this runs.
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    // Corners used by no triangle, or only by flat ones, have a zero sum; normalising that would
    // give NaN, so they point up.
    for (Vertex& v : mesh.vertices)
        v.normal = glm::length(v.normal) > 0.0f ? glm::normalize(v.normal) : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Collects the parts while walking the nodes. After a false return `result_` holds only what came
// before the error, so `take` is for a walk that succeeded, and once only since it moves the
// result out.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, std::string& error) : model_(model), error_(error) {}

    // Adds the node's mesh, then its children, depth first. Roots start at depth 0, and the limit
    // of 64 ends a tree that loops back on itself with an error instead of a stack overflow. A
    // mesh used by several nodes is added once for each, with that node's placement.
    bool addNode(int index, const glm::mat4& parent, int depth) {
        if (index < 0 || index >= static_cast<int>(model_.nodes.size()) || depth > 64) {
            error_ = "bad node reference";
            return false;
        }
        const tinygltf::Node& node = model_.nodes[index];
        glm::mat4 world = parent * nodeMatrix(node);
        if (node.mesh >= 0) {
            if (node.mesh >= static_cast<int>(model_.meshes.size())) {
                error_ = "bad mesh reference";
                return false;
            }
            for (const tinygltf::Primitive& primitive : model_.meshes[node.mesh].primitives)
                if (!addPrimitive(primitive, world)) return false;
        }
        for (int child : node.children)
            if (!addNode(child, world, depth + 1)) return false;
        return true;
    }

    ModelData take() { return std::move(result_); }

private:
    const tinygltf::Model& model_;
    std::string& error_;
    ModelData result_;

    // Null both for an attribute that is absent and for one whose accessor index is out of range.
    const tinygltf::Accessor* accessor(const tinygltf::Primitive& p, const char* name) const {
        auto it = p.attributes.find(name);
        if (it == p.attributes.end() || it->second < 0 || it->second >= static_cast<int>(model_.accessors.size()))
            return nullptr;
        return &model_.accessors[it->second];
    }

    bool addPrimitive(const tinygltf::Primitive& primitive, const glm::mat4& world) {
        // A negative mode counts as not given and falls back to glTF's default, triangles.
        int mode = primitive.mode < 0 ? TINYGLTF_MODE_TRIANGLES : primitive.mode;
        if (mode != TINYGLTF_MODE_TRIANGLES) return true;  // points and lines have no surface to draw
        const tinygltf::Accessor* positionAccessor = accessor(primitive, "POSITION");
        if (!positionAccessor) {
            error_ = "a mesh without positions";
            return false;
        }
        AccessorReader positions(model_, *positionAccessor);
        if (!positions.valid() || positions.components() != 3) {
            error_ = "unreadable positions";
            return false;
        }
        std::optional<AccessorReader> normals;
        if (const auto* a = accessor(primitive, "NORMAL")) normals.emplace(model_, *a);
        std::optional<AccessorReader> uvs;
        if (const auto* a = accessor(primitive, "TEXCOORD_0")) uvs.emplace(model_, *a);

        ModelPart part;
        MeshData& mesh = part.mesh;
        // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale
        // (2, 1, 1) a normal (1, 1, 0) must become (0.5, 1, 0) before normalising; the plain
        // matrix would give (2, 1, 0).
        glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
        const glm::vec3 mirror(-1.0f, 1.0f, 1.0f);
        mesh.vertices.resize(positions.count());
        for (std::size_t i = 0; i < positions.count(); ++i) {
            Vertex& v = mesh.vertices[i];
            glm::vec3 p(positions.get(i, 0), positions.get(i, 1), positions.get(i, 2));
            // The mirror comes last, after the whole node chain was applied in glTF's own space: a
            // placed point (1, 2, 3) ends at (-1, 2, 3).
            v.position = mirror * glm::vec3(world * glm::vec4(p, 1.0f));
            // If there are fewer normals than positions, the remaining vertices keep the value
            // they were created with; the uvs below work the same way.
            if (normals && normals->valid() && i < normals->count()) {
                glm::vec3 n(normals->get(i, 0), normals->get(i, 1), normals->get(i, 2));
                n = normalMatrix * n;
                // The mirror is its own inverse transpose, so it applies to a normal unchanged. A
                // zero normal cannot be normalised and points up instead.
                v.normal = glm::length(n) > 0.0f ? mirror * glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
            }
            if (uvs && uvs->valid() && i < uvs->count()) v.uv = {uvs->get(i, 0), uvs->get(i, 1)};
        }

        if (primitive.indices >= 0) {
            if (primitive.indices >= static_cast<int>(model_.accessors.size())) {
                error_ = "bad index accessor";
                return false;
            }
            AccessorReader indices(model_, model_.accessors[primitive.indices]);
            if (!indices.valid()) {
                error_ = "unreadable indices";
                return false;
            }
            mesh.indices.resize(indices.count());
            for (std::size_t i = 0; i < indices.count(); ++i) mesh.indices[i] = indices.index(i);
        } else {
            // Without an index accessor each three vertices in a row form a triangle, so the
            // indices just count up.
            mesh.indices.resize(mesh.vertices.size());
            for (std::size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
        }
        // Integer division drops an incomplete last triangle: 8 indices become 6.
        mesh.indices.resize(mesh.indices.size() / 3 * 3);
        // `computeNormals` looks up vertices by these indices without a check, so a bad one has to
        // be caught before it.
        for (std::uint32_t index : mesh.indices)
            if (index >= mesh.vertices.size()) {
                error_ = "an index beyond the vertices";
                return false;
            }
        // The mirror turned every triangle inside out; swap two corners to turn it back. A node
        // placement that mirrors on its own has done the same once more.
        bool flip = glm::determinant(glm::mat3(world)) >= 0.0f;
        // With no node placement the determinant is 1 and (0, 1, 2) becomes (0, 2, 1). A node
        // scaled by (-1, 1, 1) gives -1, and its order is already right after two mirrorings.
        if (flip)
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        // Has to follow the swap, or the computed normals would point into the surface.
        if (!normals || !normals->valid()) computeNormals(mesh);

        applyMaterial(model_, primitive.material, part);
        result_.parts.push_back(std::move(part));
        return true;
    }
};

} // namespace

// The extension alone decides the reader: ".glb" is read as binary, anything else as JSON text.
// Warnings from the library are dropped.
std::optional<ModelData> GltfLoader::load(const std::filesystem::path& file, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string warning;
    std::string loadError;
    bool binary = file.extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&model, &loadError, &warning, file.string())
                     : loader.LoadASCIIFromFile(&model, &loadError, &warning, file.string());
    if (!ok) {
        error = loadError.empty() ? "cannot read " + file.string() : loadError;
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
        return std::nullopt;
    }

    ModelBuilder builder(model, error);
    std::vector<int> roots;
    // Without a usable default scene the first scene stands in.
    if (model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size()))
        roots = model.scenes[model.defaultScene].nodes;
    else if (!model.scenes.empty())
        roots = model.scenes.front().nodes;
    else
        for (int i = 0; i < static_cast<int>(model.nodes.size()); ++i) roots.push_back(i);
    for (int root : roots)
        if (!builder.addNode(root, glm::mat4(1.0f), 0)) return std::nullopt;
    ModelData data = builder.take();
    // Skipped primitives add no part, so a file holding only points or lines walks without error
    // and is turned down here.
    if (data.parts.empty()) {
        error = "no triangles in " + file.string();
        return std::nullopt;
    }
    return data;
}

} // namespace eng
