#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace eng {

namespace {
constexpr float kSkin = 0.01f;
constexpr float kTiny = 1e-5f;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
} // namespace

CharacterMotor::CharacterMotor(PhysicsWorld& world, PhysicsWorld::Handle capsule, std::uintptr_t user,
                               const MotorSettings& settings, const glm::vec3& center)
    : world_(world), capsule_(capsule), user_(user), settings_(settings), center_(center) {
    filter_ = [this](std::uintptr_t u) { return u != user_ && (!extraFilter_ || !*extraFilter_ || (*extraFilter_)(u)); };
}

void CharacterMotor::setCenter(const glm::vec3& center) {
    center_ = center;
    world_.setPose(capsule_, Pose{center_});
}

void CharacterMotor::setSettings(const MotorSettings& settings) {
    bool reshaped = settings.radius != settings_.radius || settings.height != settings_.height;
    settings_ = settings;
    if (reshaped) world_.setShape(capsule_, ShapeDesc::capsule(settings_.radius, settings_.height));
}

float CharacterMotor::minWalkableNormalY() const {
    return std::cos(glm::radians(std::clamp(settings_.slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

MotorMove CharacterMotor::move(const glm::vec3& displacement, const PhysicsWorld::Filter& filter) {
    extraFilter_ = &filter;
    glm::vec3 start = center_;
    depenetrate();
    glm::vec3 horizontal = flat(displacement);
    float up = std::max(displacement.y, 0.0f);
    float down = std::max(-displacement.y, 0.0f);
    bool walking = glm::length(horizontal) > kTiny;
    // Sweeps are approximate: lift a little more than the step so that its edge is cleared.
    float step = grounded_ && walking && settings_.stepOffset > 0.0f ? settings_.stepOffset + 2.0f * kSkin : 0.0f;
    Pass pass = run(horizontal, up, down, step);
    // A step that lands on ground too steep to stand on, or on an edge higher than the step
    // offset, is no step: walk as if there were none.
    float feet = center_.y - 0.5f * settings_.height;
    if (step > 0.0f && (pass.landedSteep || pass.landedAt > feet + settings_.stepOffset + kSkin))
        pass = run(horizontal, up, down, 0.0f);
    extraFilter_ = nullptr;

    center_ = pass.end;
    grounded_ = pass.below;
    world_.setPose(capsule_, Pose{center_});
    MotorMove result;
    result.below = pass.below;
    result.sides = pass.sides;
    result.above = pass.above;
    result.displacement = center_ - start;
    result.hits = std::move(pass.hits);
    return result;
}

CharacterMotor::Pass CharacterMotor::run(const glm::vec3& horizontal, float up, float down, float step) const {
    Pass pass;
    glm::vec3 pos = center_;
    float walkLength = glm::length(horizontal);
    glm::vec3 walkDir = walkLength > kTiny ? horizontal / walkLength : glm::vec3(0.0f);
    auto record = [&](const WorldHit& h, const glm::vec3& dir, float length) {
        pass.hits.push_back({h.user, h.point, h.normal, dir, length});
    };
    std::optional<WorldHit> hit;

    // Up: the requested rise plus the step height.
    float lifted = 0.0f;
    if (up + step > 0.0f) {
        float moved = sweep(pos, {0.0f, up + step, 0.0f}, hit);
        if (hit) {
            if (up > 0.0f && moved < up) pass.above = true;
            if (up > 0.0f) record(*hit, {0.0f, 1.0f, 0.0f}, up);
        }
        lifted = std::max(0.0f, moved - up);
    }

    // Sideways: slide along what is met; walls and steep slopes are taken as vertical.
    glm::vec3 remaining = horizontal;
    glm::vec3 lastNormal(0.0f);
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
        float length = glm::length(remaining);
        glm::vec3 dir = remaining / length;
        float moved = sweep(pos, remaining, hit);
        if (!hit) break;
        record(*hit, walkDir, walkLength);
        glm::vec3 n = hit->normal;
        if (n.y < minWalkableNormalY() || onEdge(*hit, dir)) {
            pass.sides = true;
            n = flat(n);
            n = glm::length(n) > kTiny ? glm::normalize(n) : -dir;
        }
        remaining = dir * (length - moved);
        remaining -= n * glm::dot(remaining, n);
        if (i > 0 && glm::dot(lastNormal, n) < 0.999f) {
            // Between two walls: only the line where they meet is left.
            glm::vec3 crease = glm::cross(lastNormal, n);
            float c2 = glm::dot(crease, crease);
            remaining = c2 > kTiny ? crease * (glm::dot(remaining, crease) / c2) : glm::vec3(0.0f);
        }
        if (glm::dot(remaining, walkDir) <= 0.0f) break;  // never slide back against the walk
        lastNormal = n;
    }

    // Down: give back the step and make the requested fall.
    float drop = lifted + down;
    if (drop > 0.0f) {
        float moved = sweep(pos, {0.0f, -drop, 0.0f}, hit);
        if (hit) {
            pass.landedAt = hit->point.y;
            if (walkable(*hit, pos)) {
                pass.below = true;
            } else {
                pass.landedSteep = true;
                // Too steep to stand on: slide down along it with what is left of the fall.
                glm::vec3 rest(0.0f, -(drop - moved), 0.0f);
                rest -= hit->normal * glm::dot(rest, hit->normal);
                std::optional<WorldHit> slideHit;
                sweep(pos, rest, slideHit);
                if (slideHit && slideHit->normal.y >= minWalkableNormalY()) pass.below = true;
            }
            if (down > 0.0f) record(*hit, {0.0f, -1.0f, 0.0f}, down);
        }
    }
    pass.end = pos;
    return pass;
}

float CharacterMotor::sweep(glm::vec3& position, const glm::vec3& motion, std::optional<WorldHit>& hit) const {
    hit.reset();
    float length = glm::length(motion);
    if (length < kTiny) return 0.0f;
    hit = world_.capsuleCast(position, position + motion, settings_.radius, settings_.height, filter_);
    if (!hit) {
        position += motion;
        return length;
    }
    glm::vec3 dir = motion / length;
    // Stop a skin short of the surface, measured along its normal.
    float facing = std::max(-glm::dot(dir, hit->normal), 0.2f);
    float travel = std::clamp(hit->distance - kSkin / facing, 0.0f, length);
    position += dir * travel;
    return travel;
}

bool CharacterMotor::walkable(const WorldHit& hit, const glm::vec3& center) const {
    if (hit.normal.y >= minWalkableNormalY()) return true;
    if (hit.normal.y <= 0.0f) return false;
    // Resting on an edge tilts the sweep's normal: look at the surfaces just either side of it.
    glm::vec3 across = flat(center - hit.point);
    float len = glm::length(across);
    if (len < kTiny) return false;
    across *= 0.02f / len;
    for (const glm::vec3& side : {across, -across}) {
        auto ground = world_.raycast(hit.point + side + glm::vec3(0.0f, 0.05f, 0.0f), {0.0f, -1.0f, 0.0f}, 0.1f, filter_);
        if (ground && ground->normal.y >= minWalkableNormalY()) return true;
    }
    return false;
}

bool CharacterMotor::onEdge(const WorldHit& hit, const glm::vec3& dir) const {
    // A ramp has the sweep's normal under the contact; an edge has some other surface there.
    glm::vec3 probe = hit.point + flat(dir) * 0.02f + glm::vec3(0.0f, 0.05f, 0.0f);
    auto surface = world_.raycast(probe, {0.0f, -1.0f, 0.0f}, 0.1f, filter_);
    return !surface || glm::dot(surface->normal, hit.normal) < 0.98f;
}

void CharacterMotor::depenetrate() {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        auto found = world_.capsulePenetrations(center_, settings_.radius, settings_.height, filter_);
        auto deepest = std::max_element(found.begin(), found.end(),
                                        [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
        if (deepest == found.end()) return;
        center_ += deepest->direction * (deepest->depth + kSkin * 0.5f);
    }
}

} // namespace eng
