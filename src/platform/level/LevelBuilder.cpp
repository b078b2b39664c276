/*
 * Turns the pieces a builder computes into child objects, and gives the builders shared helpers to
 * read their fields and lay out boxes. Each reader returns an empty string on success and a
 * message otherwise, so callers pass errors on by testing for a non-empty result. Line maps
 * positions along a wall or railing into the object's coordinates, and Scatter gives repeatable
 * numbers from a seed.
 */
#include "platform/level/LevelBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavExclude.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace eng {

namespace {
// Made through the registry, so that each component carries its registered type name as it
// would coming from a scene file.
template <class T>
std::unique_ptr<T> make(const char* type) {
    // The cast is unchecked, so "type" must be a registered name and T the class registered under
    // it.
    std::unique_ptr<Component> c = ComponentRegistry::instance().find(type)->create();
    return std::unique_ptr<T>(static_cast<T*>(c.release()));
}
} // namespace

// Centre and size are relative to the builder's object, since each piece becomes its child; the
// size is applied as the child's scale.
void LevelBuilder::awake() {
    for (const LevelPiece& p : pieces()) {
        GameObject& piece = engine().createObject(p.role, &gameObject());
        piece.transform().localPosition = p.centre;
        piece.transform().localScale = p.size;
        if (p.rotation != glm::vec3(0.0f)) piece.transform().localRotation = Transform::fromEuler(p.rotation);
        if (p.visible) {
            auto renderer = make<MeshRenderer>("MeshRenderer");
            renderer->mesh = p.mesh;
            renderer->color = p.color;
            piece.addComponent(std::move(renderer));
        }
        if (p.solid) piece.addComponent(make<BoxCollider>("BoxCollider"));
        if (p.navExclude) {
            auto exclude = make<NavExclude>("NavExclude");
            exclude->carve = false;
            piece.addComponent(std::move(exclude));
        }
    }
}

namespace level {

std::string readColor(const nlohmann::json& j, glm::vec4& out) { return detail::readValue(j, out); }

// Unlike the other readers it takes the target first, and writes it only once the value is
// accepted.
std::string readAxis(std::string& out, const nlohmann::json& j) {
    if (!j.is_string() || (j != "x" && j != "z")) return "expected \"x\" or \"z\", got " + j.dump();
    out = j.get<std::string>();
    return {};
}

std::string readColors(const nlohmann::json& j, std::vector<glm::vec4>& out) {
    if (!j.is_array() || j.empty()) return "expected a list of colours, got " + j.dump();
    out.clear();
    for (const auto& c : j) {
        glm::vec4 v;
        if (auto err = readColor(c, v); !err.empty()) return err;
        out.push_back(v);
    }
    return {};
}

// Both bounds are inclusive and an empty outer list is accepted. Tuples may differ in length, so
// callers with optional numbers must look at each one's size.
std::string readTuples(const nlohmann::json& j, std::size_t min, std::size_t max, std::vector<std::vector<float>>& out) {
    if (!j.is_array()) return "expected a list of number lists, got " + j.dump();
    out.clear();
    for (const auto& t : j) {
        if (!t.is_array() || t.size() < min || t.size() > max)
            return "expected " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                   " numbers, got " + t.dump();
        std::vector<float> values;
        for (const auto& v : t) {
            if (!v.is_number()) return "expected numbers, got " + t.dump();
            values.push_back(v.get<float>());
        }
        out.push_back(std::move(values));
    }
    return {};
}

std::string readRects(const nlohmann::json& j, std::vector<glm::vec4>& out) {
    std::vector<std::vector<float>> tuples;
    if (auto err = readTuples(j, 4, 4, tuples); !err.empty()) return err;
    out.clear();
    for (const auto& t : tuples) {
        if (t[2] <= t[0] || t[3] <= t[1]) return "a rectangle [x0, z0, x1, z1] needs x1 > x0 and z1 > z0";
        out.emplace_back(t[0], t[1], t[2], t[3]);
    }
    return {};
}

// In each vec4, x and y hold x0 and z0, z and w hold x1 and z1. Every hole is cut from all the
// parts the earlier holes left, so holes may overlap; a fully covered rectangle gives an empty
// list. Example: (0, 0, 4, 4) less (1, 1, 2, 3) leaves (0, 0, 4, 1), (0, 3, 4, 4), (0, 1, 1, 3)
// and (2, 1, 4, 3).
std::vector<glm::vec4> subtractRects(const glm::vec4& rect, const std::vector<glm::vec4>& holes) {
    std::vector<glm::vec4> parts{rect};
    const float eps = 1e-4f;
    for (const glm::vec4& h : holes) {
        std::vector<glm::vec4> next;
        for (const glm::vec4& r : parts) {
            // A hole that only touches a part, or enters it by less than eps, leaves it whole,
            // which avoids sliver pieces.
            bool overlaps = h.x < r.z - eps && h.z > r.x + eps && h.y < r.w - eps && h.w > r.y + eps;
            if (!overlaps) {
                next.push_back(r);
                continue;
            }
            // The side strips stop at the hole's own z range, as the full-width strips already
            // cover the rest; otherwise the parts would overlap.
            float z0 = std::max(r.y, h.y), z1 = std::min(r.w, h.w);
            if (h.y > r.y + eps) next.emplace_back(r.x, r.y, r.z, h.y);
            if (h.w < r.w - eps) next.emplace_back(r.x, h.w, r.z, r.w);
            if (h.x > r.x + eps) next.emplace_back(r.x, z0, h.x, z1);
            if (h.z < r.z - eps) next.emplace_back(h.z, z0, r.z, z1);
        }
        parts = std::move(next);
    }
    return parts;
}

Line::Line(glm::vec2 from, glm::vec2 to) : from_(from) {
    glm::vec2 d = to - from;
    length_ = glm::length(d);
    // With equal ends dir_ keeps its default +x, so nothing is divided by zero.
    if (length_ > 0.0f) dir_ = d / length_;
    alongX_ = std::abs(dir_.y) < 1e-6f;
    alongZ_ = std::abs(dir_.x) < 1e-6f;
    // The z part is negated because a positive turn about y carries +x towards -z: a line towards
    // (1, 1) gets -45 degrees.
    yaw_ = glm::degrees(std::atan2(-dir_.y, dir_.x));
}

LevelPiece Line::box(const char* role, float u, float v, float w, glm::vec3 size, const glm::vec4& color) const {
    glm::vec2 left(-dir_.y, dir_.x);
    glm::vec2 p = from_ + dir_ * u + left * w;
    LevelPiece piece;
    piece.role = role;
    piece.centre = {p.x, v, p.y};
    piece.color = color;
    if (alongX_) {
        piece.size = size;
    } else if (alongZ_) {
        // A box along z swaps its length and depth instead of turning. From (2, 3) towards +z, u =
        // 1 and w = 0.5 land at x = 1.5, z = 4.
        piece.size = {size.z, size.y, size.x};
    } else {
        piece.size = size;
        piece.rotation = {0.0f, yaw_, 0.0f};
    }
    return piece;
}

float Scatter::range(float lo, float hi) {
    // xorshift32: the same numbers on every platform and library.
    if (state_ == 0) state_ = 1;
    // Zero would map to itself in these shifts, hence the replacement above.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

} // namespace level

} // namespace eng
