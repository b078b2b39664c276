#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/GpuMesh.h"
#include "platform/render/Texture.h"

namespace eng {

namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

constexpr const char* fragmentSource = R"(
#define MAX_LIGHTS 8
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFogRange;  // start, end, on
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz, w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDirection[MAX_LIGHTS];  // xyz where it shines, w: range
uniform vec4 uLightColor[MAX_LIGHTS];      // linear colour times intensity
uniform vec4 uLightCone[MAX_LIGHTS];       // cosines of the outer and inner cone

void main() {
    vec4 albedo = uColor;
    if (uHasTexture != 0) albedo *= texture(uTexture, vUv);
    if (albedo.a < 0.004) discard;
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        vec3 toEye = normalize(uCameraPos - vWorldPos);
        color = uAmbient * albedo.rgb;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l;
            float attenuation = 1.0;
            if (uLightPosition[i].w < 0.5) {
                l = -uLightDirection[i].xyz;
            } else {
                vec3 d = uLightPosition[i].xyz - vWorldPos;
                float distance = length(d);
                l = d / max(distance, 1e-4);
                float x = distance / uLightDirection[i].w;
                float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
                attenuation = window * window / (1.0 + 8.0 * x * x);
                if (uLightPosition[i].w > 1.5)
                    attenuation *= smoothstep(uLightCone[i].x, uLightCone[i].y, dot(-l, uLightDirection[i].xyz));
            }
            float diffuse = max(dot(n, l), 0.0);
            if (diffuse <= 0.0 || attenuation <= 0.0) continue;
            vec3 halfway = normalize(l + toEye);
            float specular = pow(max(dot(n, halfway), 0.0), 24.0) * 0.1;
            color += (albedo.rgb * diffuse + vec3(specular * diffuse)) * uLightColor[i].rgb * attenuation;
        }
    }
    color += uEmissive;
    if (uFogRange.z > 0.5) {
        float f = clamp((length(uCameraPos - vWorldPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2)), albedo.a);
}
)";

glm::vec3 toLinear(glm::vec3 c) {
    return glm::pow(glm::clamp(c, 0.0f, 1.0f), glm::vec3(2.2f));
}

using Frustum = std::array<glm::vec4, 6>;

Frustum frustumOf(const glm::mat4& viewProj) {
    glm::vec4 r0 = glm::row(viewProj, 0), r1 = glm::row(viewProj, 1), r2 = glm::row(viewProj, 2),
              r3 = glm::row(viewProj, 3);
    Frustum planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool outside(const Frustum& frustum, const BoundingSphere& s) {
    for (const glm::vec4& p : frustum)
        if (glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius) return true;
    return false;
}

BoundingSphere worldBounds(const DrawItem& item) {
    glm::vec3 lo = item.mesh->boundsMin();
    glm::vec3 hi = item.mesh->boundsMax();
    glm::vec3 centre = glm::vec3(item.world * glm::vec4((lo + hi) * 0.5f, 1.0f));
    float scale = std::max({glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[1])),
                            glm::length(glm::vec3(item.world[2]))});
    return {centre, glm::length(hi - lo) * 0.5f * scale};
}

} // namespace

bool SceneRenderer::init(bool gles, std::string& error) {
    if (!program_.build(vertexSource, fragmentSource, gles, error)) return false;
    const GlProgram& p = program_;
    u_ = {p.uniform("uModel"),       p.uniform("uViewProj"),     p.uniform("uNormalMatrix"),
          p.uniform("uColor"),       p.uniform("uEmissive"),     p.uniform("uTexture"),
          p.uniform("uHasTexture"),  p.uniform("uUnlit"),        p.uniform("uAmbient"),
          p.uniform("uCameraPos"),   p.uniform("uFogColor"),     p.uniform("uFogRange"),
          p.uniform("uLightCount"),  p.uniform("uLightPosition"), p.uniform("uLightDirection"),
          p.uniform("uLightColor"),  p.uniform("uLightCone")};
    return true;
}

void SceneRenderer::draw(const RenderFrame& frame, glm::ivec2 viewport) {
    stats_ = {};
    glViewport(0, 0, viewport.x, viewport.y);
    glm::vec4 clear = frame.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glm::mat4 viewProj = frame.camera.projection * frame.camera.view;
    Frustum frustum = frustumOf(viewProj);
    solid_.clear();
    blended_.clear();
    for (const DrawItem& item : frame.items) {
        if (!item.mesh || item.mesh->indexCount() == 0) continue;
        BoundingSphere bounds = worldBounds(item);
        if (outside(frustum, bounds)) {
            ++stats_.culled;
            continue;
        }
        float distance = glm::length(bounds.centre - frame.camera.position);
        bool blend = item.material.blend || item.material.color.a < 0.999f;
        (blend ? blended_ : solid_).push_back({&item, bounds, distance});
    }
    std::sort(solid_.begin(), solid_.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
    std::sort(blended_.begin(), blended_.end(), [](const Queued& a, const Queued& b) { return a.distance > b.distance; });

    linearLights_ = frame.lights;
    for (LightItem& l : linearLights_) {
        l.color = toLinear(l.color) * l.intensity;
        l.direction = glm::length(l.direction) > 0.0f ? glm::normalize(l.direction) : glm::vec3(0, 0, 1);
    }

    program_.use();
    const Environment& env = frame.environment;
    GlProgram::set(u_.viewProj, viewProj);
    GlProgram::set(u_.cameraPos, frame.camera.position);
    GlProgram::set(u_.ambient, toLinear(env.ambient));
    GlProgram::set(u_.fogColor, toLinear(env.fog.color));
    GlProgram::set(u_.fogRange, glm::vec3(env.fog.start, env.fog.end, env.fog.enabled ? 1.0f : 0.0f));
    GlProgram::set(u_.texture, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view matrix mirrors z, which turns outward-facing triangles clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    for (const Queued& q : solid_) drawItem(q, frame.lights);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Queued& q : blended_) drawItem(q, frame.lights);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::drawItem(const Queued& q, const std::vector<LightItem>& lights) {
    const DrawItem& item = *q.item;
    const Material& m = item.material;
    GlProgram::set(u_.model, item.world);
    GlProgram::set(u_.normalMatrix, glm::inverseTranspose(glm::mat3(item.world)));
    GlProgram::set(u_.color, glm::vec4(toLinear(glm::vec3(m.color)), m.color.a));
    GlProgram::set(u_.emissive, toLinear(m.emissive));
    GlProgram::set(u_.unlit, m.unlit ? 1 : 0);
    GlProgram::set(u_.hasTexture, m.texture ? 1 : 0);
    if (m.texture) m.texture->bind(0);

    int count = 0;
    if (!m.unlit) {
        LightPicker::Choice chosen{};
        count = LightPicker::pick(lights, q.bounds, chosen);
        std::array<glm::vec4, LightPicker::maxLights> position{}, direction{}, color{}, cone{};
        for (int i = 0; i < count; ++i) {
            const LightItem& l = linearLights_[chosen[i]];
            float kind = l.type == LightType::Directional ? 0.0f : l.type == LightType::Point ? 1.0f : 2.0f;
            position[i] = glm::vec4(l.position, kind);
            direction[i] = glm::vec4(l.direction, std::max(l.range, 0.001f));
            color[i] = glm::vec4(l.color, 1.0f);
            float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
            // The last quarter of the cone fades out, for a soft edge.
            cone[i] = glm::vec4(std::cos(half), std::cos(half * 0.75f), 0.0f, 0.0f);
        }
        if (count > 0) {
            GlProgram::setArray(u_.lightPosition, position.data(), count);
            GlProgram::setArray(u_.lightDirection, direction.data(), count);
            GlProgram::setArray(u_.lightColor, color.data(), count);
            GlProgram::setArray(u_.lightCone, cone.data(), count);
        }
    }
    GlProgram::set(u_.lightCount, count);
    item.mesh->draw();
    ++stats_.drawn;
}

} // namespace eng
