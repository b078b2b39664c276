/*
 * Draws a RenderFrame's meshes into whatever framebuffer is bound. `draw` culls and sorts the
 * items into a solid and a blended queue; for each queue in turn `batch` groups them into
 * instanced draws and `drawBatches` uploads the instances and issues the calls. All shaders come
 * from one pair of sources, varied by defines for the material, light count and fog cover. Queues
 * and batches point into the frame's items, so the frame must not change while it is drawn. `init`
 * has to succeed first, since it creates the instance buffer.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Texture.h"

namespace eng {

namespace {

// The locations are a contract with `drawBatches`, which feeds 3 to 11 from an Instance or leaves
// them to the constants set in `draw`. The defines are put in front of this text when a program is
// built. As an example of the normal matrix, a scale of (2, 1, 1) has the cofactors (1, 2, 2),
// which is the inverse transpose (0.5, 1, 1) times the determinant 2.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;     // 3 to 6, one a drawn object
layout(location = 7) in vec4 aProbeR;    // the baked light around it, as w + dot(xyz, normal)
layout(location = 8) in vec4 aProbeG;
layout(location = 9) in vec4 aProbeB;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec3 aEmissive;
layout(location = 12) in vec4 aTint;     // per vertex in merged meshes, else white
layout(location = 13) in vec3 aGlow;     // per vertex in merged meshes, else black
layout(location = 14) in vec2 aLightUv;  // baked static geometry
layout(location = 15) in vec3 aLight;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmissive;
#ifdef LIGHTMAP
out vec2 vLightUv;
#endif
#if defined(BAKED) || defined(PROBE)
out vec3 vLight;
#endif
#if LIGHTS == 0 && defined(FOG)
out vec3 vEye;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    // The normal matrix is the model's cofactor matrix (its inverse transpose up to scale),
    // turned round where the model mirrors.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0);
    vUv = aUv;
    vColor = aColor * aTint;
    vEmissive = aEmissive + aGlow;
#ifdef LIGHTMAP
    vLightUv = aLightUv;
#endif
#ifdef BAKED
    vLight = aLight;
#endif
#ifdef PROBE
    // Linear in the normal, so evaluating it at the corners loses nothing on flat faces.
    vec3 n = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));
    vec4 n1 = vec4(n, 1.0);
    vLight = max(vec3(dot(aProbeR, n1), dot(aProbeG, n1), dot(aProbeB, n1)), vec3(0.0));
#endif
#if LIGHTS == 0 && defined(FOG)
    vEye = world.xyz - uCameraPos;
#endif
    gl_Position = uViewProj * world;
}
)";

// A light fades to exactly zero at its range: at half of it x2 is 0.25, the window 0.9375 and the
// attenuation about 0.29, and at the full range the window is 0. The last line lifts the middle
// tones and keeps black and white in place: a brightness of 1.5 turns 0.5 into 0.625, and 1
// changes nothing.
constexpr const char* fragmentSource = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmissive;
#ifdef LIGHTMAP
in vec2 vLightUv;
uniform sampler2D uLightmap;
#endif
#if defined(BAKED) || defined(PROBE)
in vec3 vLight;
#endif
#if LIGHTS == 0 && defined(FOG)
in vec3 vEye;  // from the camera
#endif
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, 1 / (end - start)
uniform float uBrightness;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];   // a point (w = 1), or towards the light (w = 0)
uniform vec4 uLightDirection[LIGHTS];  // xyz where a spot shines, w: 1 / range^2 (0: no range)
uniform vec4 uLightColor[LIGHTS];      // linear colour times intensity
uniform vec4 uLightCone[LIGHTS];       // x, y: the spot's edge as scale and offset of the cosine
#endif

// The software rasteriser of our test machines pays dearly for pow, length, normalize, branches
// and loops of unknown length: squares, inversesqrt, a gamma of 2, one formula for all lights
// and a shader for each kind of surface and number of lights keep it cheap.
void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#ifndef LIGHTMAP
    if (albedo.a < 0.004) discard;
#endif
#endif
#if LIGHTS > 0
    vec3 eye = uCameraPos - vWorldPos;
    float eyeDistance = sqrt(dot(eye, eye));
#elif defined(FOG)
    // Without lights the eye's distance is the only use of the position: the offset from the
    // camera, interpolated, and a reciprocal square root cost less than the world position and
    // a square root, or the pixel's depth times the length of its ray.
    float eye2 = max(dot(vEye, vEye), 1e-8);
    float eyeDistance = eye2 * inversesqrt(eye2);
#endif
#ifdef FOGGED
    // Wholly in the fog: nothing of the surface but its outline shows.
    vec3 color = uFogColor;
#elif defined(UNLIT)
    vec3 color = albedo.rgb;
#else
    vec3 diffuseSum = uAmbient;
#ifdef LIGHTMAP
    // Stored as the square root of a quarter of the light.
    vec3 baked = texture(uLightmap, vLightUv).rgb;
    diffuseSum += baked * baked * 4.0;
#endif
#if defined(BAKED) || defined(PROBE)
    diffuseSum += vLight;
#endif
    vec3 specularSum = vec3(0.0);
#if LIGHTS > 0
    vec3 n = vNormal * inversesqrt(dot(vNormal, vNormal));
    vec3 toEye = eye / max(eyeDistance, 1e-4);
    for (int i = 0; i < LIGHTS; ++i) {
        // A directional light is a point at infinity (w = 0) with no range (1 / range^2 = 0)
        // and a cone that lets everything through.
        vec3 d = uLightPosition[i].xyz - vWorldPos * uLightPosition[i].w;
        float d2 = dot(d, d);
        vec3 l = d * inversesqrt(max(d2, 1e-8));
        float x2 = d2 * uLightDirection[i].w;
        float window = clamp(1.0 - x2 * x2, 0.0, 1.0);
        float attenuation = window * window / (1.0 + 8.0 * x2);
        float edge = clamp(dot(-l, uLightDirection[i].xyz) * uLightCone[i].x + uLightCone[i].y, 0.0, 1.0);
        attenuation *= edge * edge * (3.0 - 2.0 * edge);
        float diffuse = max(dot(n, l), 0.0) * attenuation;
        vec3 h = l + toEye;
        float s = max(dot(n, h), 0.0) * inversesqrt(max(dot(h, h), 1e-8));
        s *= s; s *= s; s *= s; s *= s; s *= s;  // to the 32nd power
        diffuseSum += uLightColor[i].rgb * diffuse;
        specularSum += uLightColor[i].rgb * (s * 0.1 * diffuse);
    }
#endif
    vec3 color = albedo.rgb * diffuseSum + specularSum;
#endif
#ifndef FOGGED
    color += vEmissive;
#endif
#ifdef FOG
    color = mix(color, uFogColor, clamp((eyeDistance - uFogRange.x) * uFogRange.y, 0.0, 1.0));
#endif
    vec3 shown = sqrt(clamp(color, 0.0, 1.0));
    fragColor = vec4(shown * (uBrightness - (uBrightness - 1.0) * shown), albedo.a);
}
)";

// Colours as authored to linear light, with the same gamma of 2 as the shader's output.
glm::vec3 toLinear(glm::vec3 c) {
    // Channels are cut to 0..1 before squaring, so 0.5 becomes 0.25 and 2 becomes 1; a stronger
    // light needs its intensity raised, not its colour.
    c = glm::clamp(c, 0.0f, 1.0f);
    return c * c;
}

using Frustum = std::array<glm::vec4, 6>;

// A visible point has -w <= x <= w in clip space, and the same for y and z, so the fourth row plus
// or minus another row gives a plane whose positive side faces inwards.
Frustum frustumOf(const glm::mat4& viewProj) {
    glm::vec4 r0 = glm::row(viewProj, 0), r1 = glm::row(viewProj, 1), r2 = glm::row(viewProj, 2),
              r3 = glm::row(viewProj, 3);
    Frustum planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // With normals of unit length, the plane equation yields a distance that `outside` can compare
    // with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool outside(const Frustum& frustum, const BoundingSphere& s) {
    // One plane with the whole sphere behind it is enough. A sphere near a corner of the frustum
    // may pass although it is out of view, which costs a draw but loses nothing visible.
    for (const glm::vec4& p : frustum)
        if (glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius) return true;
    return false;
}

// How much of an object's bounds the fog covers; the margins keep rounding on the safe side.
// Only what the bake lights has a shader for each cover: with the live lights' counts the
// shaders built mid-game would triple.
SceneRenderer::FogCover fogCover(const Fog& fog, Lighting lighting, float distance, float radius) {
    if (!fog.enabled) return SceneRenderer::FogCover::None;
    if (lighting == Lighting::Live) return SceneRenderer::FogCover::Part;
    // With fog from 20 to 60, an object at distance 10 with radius 2 has a margin of 0.13 and ends
    // at 12.13, so it needs no fog. One at 70 with radius 5 has a margin of 0.76 and begins at
    // 64.24, wholly in the fog.
    float margin = 0.01f * (distance + radius) + 0.01f;
    if (distance + radius + margin <= fog.start) return SceneRenderer::FogCover::None;
    if (distance - radius - margin >= fog.end) return SceneRenderer::FogCover::Whole;
    return SceneRenderer::FogCover::Part;
}

// The item must have a mesh; `draw` skips those without one first.
BoundingSphere worldBounds(const DrawItem& item) {
    return eng::worldBounds(item.mesh->boundsMin(), item.mesh->boundsMax(), item.world);
}

} // namespace

bool SceneRenderer::init(bool gles, std::string& error) {
    gles_ = gles;
    // One shader now, so that a context that cannot build ours says so at once; the others
    // are built at their first use.
    Material plain;
    Variant& v = variants_[variantIndex(plain, 1, FogCover::None)];
    // These defines must match what `variant` would write for the same index, because `variant`
    // keeps this program instead of building it again. `built` is left unset here, so the first
    // use still looks up the uniforms.
    const std::string defines = "#define LIGHTS 1\n";
    if (!v.program.build(defines + vertexSource, defines + fragmentSource, gles, error)) return false;
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

SceneRenderer::~SceneRenderer() {
    // Deleting needs the GL context, so it must still be current when the renderer goes.
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

SceneRenderer::Variant* SceneRenderer::variant(const Material& m, int lights, FogCover fog) {
    Variant& v = variants_[variantIndex(m, lights, fog)];
    // A variant that failed once is not tried again, so the error is logged once and not in each
    // frame; its batches are skipped.
    if (v.failed) return nullptr;
    if (!v.built) {
        // Unlit and wholly fogged surfaces ignore the lights, so their shader is built without
        // light arrays whatever count was asked for.
        bool lit = !m.unlit && fog != FogCover::Whole;
        std::string defines = "#define LIGHTS " + std::to_string(lit ? lights : 0) + "\n";
        if (fog == FogCover::Part) defines += "#define FOG\n";
        if (fog == FogCover::Whole) defines += "#define FOGGED\n";
        if (m.texture) defines += "#define TEXTURED\n";
        if (m.unlit) defines += "#define UNLIT\n";
        if (m.lighting == Lighting::Lightmap) defines += "#define LIGHTMAP\n";
        if (m.lighting == Lighting::Baked) defines += "#define BAKED\n";
        if (m.lighting == Lighting::Probe) defines += "#define PROBE\n";
        std::string error;
        // The program built by `init` already has an id and passes straight to the uniform lookup.
        if (!v.program.id() && !v.program.build(defines + vertexSource, defines + fragmentSource, gles_, error)) {
            Log::error("a shader of the scene does not build: " + error);
            v.failed = true;
            return nullptr;
        }
        const GlProgram& p = v.program;
        // The list is positional: its order must match the declaration order of the members of
        // `u`.
        v.u = {p.uniform("uViewProj"),      p.uniform("uTexture"),        p.uniform("uLightmap"),
               p.uniform("uAmbient"),       p.uniform("uCameraPos"),      p.uniform("uFogColor"),
               p.uniform("uFogRange"),      p.uniform("uBrightness"),
               p.uniform("uLightPosition"),
               p.uniform("uLightDirection"), p.uniform("uLightColor"),    p.uniform("uLightCone")};
        v.built = true;
        // A number other than the current frame's makes `drawBatches` set the frame uniforms at
        // the first use.
        v.frame = frameNumber_ - 1;
    }
    return &v;
}

void SceneRenderer::packLights(const std::vector<LightItem>& lights) {
    // Entries keep the order of the frame's lights, since batches refer to lights by index.
    packed_.clear();
    for (const LightItem& l : lights) {
        // A zero direction would normalise to NaN and spoil the lit pixels, so +z stands in for
        // it.
        glm::vec3 along = glm::length(l.direction) > 0.0f ? glm::normalize(l.direction) : glm::vec3(0, 0, 1);
        // The lower bound keeps 1 / range^2 finite, at most a million.
        float range = std::max(l.range, 0.001f);
        PackedLight p;
        p.color = glm::vec4(toLinear(l.color) * l.intensity, 1.0f);
        if (l.type == LightType::Directional) {
            // The shader wants the vector towards the light, hence the minus sign. With w = 0 the
            // surface position drops out, and the zero in the direction's w switches off the
            // fading by range.
            p.position = glm::vec4(-along, 0.0f);
            p.direction = glm::vec4(0.0f);
        } else {
            p.position = glm::vec4(l.position, 1.0f);
            p.direction = glm::vec4(along, 1.0f / (range * range));
        }
        // The clamp keeps the half angle between 0.5 and 89.5 degrees, so the two cosines below
        // differ and their difference can be divided by.
        float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
        // The last quarter of a spot's cone fades out, for a soft edge; other lights pass all. The
        // fade's division is done here once instead of in every pixel.
        p.cone = glm::vec4(0.0f, 1.0f, 0.0f, 0.0f);
        if (l.type == LightType::Spot) {
            float outer = std::cos(half), inner = std::cos(half * 0.75f);
            // For a spot of 60 degrees the cosines are 0.866 at the edge and 0.924 at 22.5
            // degrees, which gives a scale of about 17.3 and an offset of about -15: the result is
            // 0 at the edge and 1 where the fade begins.
            float scale = 1.0f / (inner - outer);
            p.cone = glm::vec4(scale, -outer * scale, 0.0f, 0.0f);
        }
        packed_.push_back(p);
    }
}

// The program of `v` must be in use, as the values go to the current program. They stay there, so
// once a frame for each program is enough.
void SceneRenderer::setFrameUniforms(const Variant& v) {
    const Environment& env = frame_->environment;
    // An end at or before the start gives a nearly hard fog edge instead of a division by zero.
    // Normally, fog from 10 to 50 has a factor of 0.025 and is half thick at 30.
    float fogSpan = std::max(env.fog.end - env.fog.start, 1e-4f);
    glm::vec2 fog(env.fog.start, 1.0f / fogSpan);
    GlProgram::set(v.u.viewProj, viewProj_);
    GlProgram::set(v.u.cameraPos, frame_->camera.position);
    GlProgram::set(v.u.ambient, toLinear(env.ambient));
    GlProgram::set(v.u.fogColor, toLinear(env.fog.color));
    GlProgram::set(v.u.fogRange, fog);
    GlProgram::set(v.u.brightness, frame_->brightness);
    // Units 0 and 1 are the ones `drawBatches` binds the texture and the lightmap to.
    GlProgram::set(v.u.texture, 0);
    GlProgram::set(v.u.lightmap, 1);
}

void SceneRenderer::batch(const std::vector<Queued>& queue, const std::vector<LightItem>& lights, bool join) {
    for (const Queued& q : queue) {
        const DrawItem& item = *q.item;
        const Material& m = item.material;
        // An item with a lightCount of 0 or more brings its own choice of lights; a negative count
        // has the picker fill in `chosen`.
        LightPicker::Choice chosen = item.lights;
        int count = m.unlit ? 0 : item.lightCount >= 0 ? item.lightCount : LightPicker::pick(lights, q.bounds, chosen);
        // What the bake lights gets a dynamic light or two on top; the picker ranks the strongest first.
        if (m.lighting != Lighting::Live) count = std::min(count, kMaxDynamicLightsPerDraw);
        // Colour and glow travel with the instance, so objects that differ in nothing else can
        // share a batch. Alpha is coverage and is not converted.
        Instance instance{item.world,
                          {item.probe.r, item.probe.g, item.probe.b},
                          glm::vec4(toLinear(glm::vec3(m.color)), m.color.a),
                          toLinear(m.emissive)};
        Batch* target = nullptr;
        // A batch is drawn where its nearest object falls in the order; a few dozen batches a
        // frame make the backwards search cheap.
        if (join)
            for (auto it = batches_.rbegin(); it != batches_.rend() && !target; ++it) {
                // Whatever is set once for a whole draw has to agree, including the lights and
                // their order. Items with index ranges stay alone, because `drawRanges` is given
                // no instance count.
                const Material& b = it->first->material;
                if (it->first->mesh == item.mesh && !it->first->ranges && !item.ranges && it->fog == q.fog &&
                    b.texture == m.texture && b.unlit == m.unlit && b.lighting == m.lighting && b.lightmap == m.lightmap &&
                    it->lightCount == count && std::equal(chosen.begin(), chosen.begin() + count, it->lights.begin()))
                    target = &*it;
            }
        // `target` is looked up afresh for each item, as adding a batch may move the others.
        if (!target) target = &batches_.emplace_back(Batch{&item, chosen, count, q.fog, {}});
        target->instances.push_back(instance);
        ++stats_.drawn;
    }
}

bool SceneRenderer::isPlain(const Instance& instance) {
    static const Instance plain{glm::mat4(1.0f), {glm::vec4(0.0f), glm::vec4(0.0f), glm::vec4(0.0f)}, glm::vec4(1.0f),
                                glm::vec3(0.0f)};
    // The comparison is by bytes, so a -0.0 in the matrix counts as not plain; such an instance
    // takes the ordinary path and looks the same.
    return std::memcmp(&instance, &plain, sizeof(Instance)) == 0;
}

void SceneRenderer::drawBatches() {
    uploads_.clear();
    // Instances lie in the buffer in batch order, and `first` below follows along: batches of 3, 1
    // and 5 instances start at 0, 3 and 4.
    for (const Batch& b : batches_) uploads_.insert(uploads_.end(), b.instances.begin(), b.instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploads_.size() * sizeof(Instance)), uploads_.data(),
                 GL_STREAM_DRAW);

    const Variant* current = nullptr;
    std::size_t first = 0;
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (const Batch& b : batches_) {
        const Material& m = b.first->material;
        Variant* found = variant(m, b.lightCount, b.fog);
        if (!found) {
            // A skipped batch still has its instances in the buffer; without this step the batches
            // after it would read the wrong ones.
            first += b.instances.size();
            continue;
        }
        Variant& v = *found;
        if (current != &v) {
            v.program.use();
            if (v.frame != frameNumber_) {
                setFrameUniforms(v);
                v.frame = frameNumber_;
            }
            current = &v;
        }
        if (m.texture) m.texture->bind(0);
        if (m.lightmap) m.lightmap->bind(1);
        // Programs for unlit or wholly fogged surfaces have no light uniforms to fill.
        if (!m.unlit && b.fog != FogCover::Whole) {
            std::array<glm::vec4, LightPicker::maxLights> position, direction, color, cone;
            for (int i = 0; i < b.lightCount; ++i) {
                const PackedLight& p = packed_[b.lights[i]];
                position[i] = p.position;
                direction[i] = p.direction;
                color[i] = p.color;
                cone[i] = p.cone;
            }
            if (b.lightCount > 0) {
                GlProgram::setArray(v.u.lightPosition, position.data(), b.lightCount);
                GlProgram::setArray(v.u.lightDirection, direction.data(), b.lightCount);
                GlProgram::setArray(v.u.lightColor, color.data(), b.lightCount);
                GlProgram::setArray(v.u.lightCone, cone.data(), b.lightCount);
            }
        }
        b.first->mesh->bind();
        // A lone instance in world space with no colour of its own (every baked mesh) reads the
        // constant attribute values set in `draw`: its draw changes no instance arrays.
        if (b.instances.size() == 1 && isPlain(b.instances.front())) {
            // Which arrays are enabled is remembered by the vertex array object, so both branches
            // set it each time; a mesh drawn with instances before would otherwise go on reading
            // the buffer.
            for (int location = 3; location <= 11; ++location) glDisableVertexAttribArray(location);
        } else {
            // The batch's start is built into the attribute pointers, so the draw call can count
            // its instances from 0. The pointers refer to the buffer bound to GL_ARRAY_BUFFER at
            // this moment, so binding the mesh must leave that binding alone.
            auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Instance) + offset); };
            for (int column = 0; column < 4; ++column)
                glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                      at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
            for (int column = 0; column < 3; ++column)
                glVertexAttribPointer(7 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                      at(offsetof(Instance, probe) + column * sizeof(glm::vec4)));
            glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
            glVertexAttribPointer(11, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emissive)));
            for (int location = 3; location <= 11; ++location) {
                glEnableVertexAttribArray(location);
                // A divisor of 1 advances the attribute once an instance instead of once a vertex.
                glVertexAttribDivisor(location, 1);
            }
        }
        if (b.first->ranges)
            b.first->mesh->drawRanges(*b.first->ranges);
        else
            b.first->mesh->drawInstances(static_cast<int>(b.instances.size()));
        first += b.instances.size();
        ++stats_.batches;
    }
}

void SceneRenderer::draw(const RenderFrame& frame, glm::ivec2 viewport) {
    stats_ = {};
    glViewport(0, 0, viewport.x, viewport.y);
    glm::vec4 clear = frame.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // glClear obeys the depth mask, so depth writes must be on for the depth to be cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glm::mat4 viewProj = frame.camera.projection * frame.camera.view;
    Frustum frustum = frustumOf(viewProj);
    solid_.clear();
    blended_.clear();
    for (const DrawItem& item : frame.items) {
        // Comes before the bounds, which read the mesh; these items count neither as drawn nor as
        // culled.
        if (!item.mesh || item.mesh->indexCount() == 0) continue;
        BoundingSphere bounds = worldBounds(item);
        if (outside(frustum, bounds)) {
            ++stats_.culled;
            continue;
        }
        float distance = glm::length(bounds.centre - frame.camera.position);
        // A see-through colour is blended even if its material does not ask for it.
        bool blend = item.material.blend || item.material.color.a < 0.999f;
        FogCover fog = fogCover(frame.environment.fog, item.material.lighting, distance, bounds.radius);
        (blend ? blended_ : solid_).push_back({&item, bounds, distance, fog});
    }
    // Solid objects go nearest first, so the depth test can reject hidden pixels behind them;
    // blended ones go farthest first, because each is mixed with what is already there.
    std::sort(solid_.begin(), solid_.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
    std::sort(blended_.begin(), blended_.end(), [](const Queued& a, const Queued& b) { return a.distance > b.distance; });
    packLights(frame.lights);
    // Must be set before `drawBatches`, whose frame uniforms read the frame and the matrix.
    frame_ = &frame;
    viewProj_ = viewProj;
    // Each call counts as a new frame, so two views drawn one after the other do not share camera
    // or fog uniforms.
    ++frameNumber_;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view matrix mirrors z, which turns outward-facing triangles clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Meshes without colours of their own read these constants, a plain instance (`isPlain`) the
    // first ones.
    for (int column = 0; column < 4; ++column)
        glVertexAttrib4f(3 + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f, column == 2 ? 1.0f : 0.0f,
                         column == 3 ? 1.0f : 0.0f);
    for (int location = 7; location <= 9; ++location) glVertexAttrib4f(location, 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(10, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib3f(11, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(12, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib3f(13, 0.0f, 0.0f, 0.0f);
    glVertexAttrib2f(14, 0.0f, 0.0f);
    glVertexAttrib3f(15, 0.0f, 0.0f, 0.0f);
    batches_.clear();
    batch(solid_, frame.lights, true);
    drawBatches();

    // Blended objects keep their back-to-front order: one draw each.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.75, where
    // the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended objects are still hidden by solid ones, but write no depth and so cannot cut each
    // other out.
    glDepthMask(GL_FALSE);
    batches_.clear();
    batch(blended_, frame.lights, false);
    drawBatches();
    // A depth mask left off would keep later passes from writing or clearing depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

} // namespace eng
