#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

namespace eng {

/// One generated box (or other primitive) of a level piece, in the builder object's own
/// coordinates: where its centre lies, its size, a turn, and whether it is drawn, solid, and
/// left out of the navigation bake (the way the pursuers walk through glass they cannot see).
struct LevelPiece {
    std::string role;  ///< the object's name ("wall", "jamb", "board" ...)
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 rotation{0.0f};  ///< Euler angles in degrees
    glm::vec4 color{1.0f};
    std::string mesh = "box";
    bool visible = true;
    bool solid = false;
    bool navExclude = false;
};

/// A component that builds plain static pieces under its object when it first wakes: each piece
/// becomes a child with a MeshRenderer and, if solid, a BoxCollider, exactly as if the scene file
/// listed it, so that the static merging, the physics and the navigation bake treat them alike.
/// The pieces come from a few fields; `pieces()` computes them without an engine.
class LevelBuilder : public Component {
public:
    /// The pieces the fields describe, in the object's own coordinates.
    virtual std::vector<LevelPiece> pieces() const = 0;
    void awake() override;
    /// Its pieces never move once built, and it draws nothing itself: under a static parent
    /// they are merged like pieces written out in the file.
    bool isStaticGeometry() const override { return true; }
};

namespace level {
/// A colour read from [r,g,b] or [r,g,b,a].
std::string readColor(const nlohmann::json& j, glm::vec4& out);
/// An axis name, "x" or "z".
std::string readAxis(std::string& out, const nlohmann::json& j);
/// A list of colours.
std::string readColors(const nlohmann::json& j, std::vector<glm::vec4>& out);
/// A list of rectangles [x0, z0, x1, z1] on the ground plane.
std::string readRects(const nlohmann::json& j, std::vector<glm::vec4>& out);
/// A list of number tuples of `min` to `max` numbers each.
std::string readTuples(const nlohmann::json& j, std::size_t min, std::size_t max, std::vector<std::vector<float>>& out);
/// A rectangle minus the holes that cross it, as the strips that remain: before and after each
/// hole along z at the full width, then to its left and right along x.
std::vector<glm::vec4> subtractRects(const glm::vec4& rect, const std::vector<glm::vec4>& holes);
/// Places boxes given along a straight line on the ground plane (u along it from its start, v up,
/// w across to its left, walking from start to end) in the builder's coordinates. Lines along an
/// axis keep their boxes unturned, as a person would write them; others turn them.
class Line {
public:
    Line(glm::vec2 from, glm::vec2 to);
    float length() const { return length_; }
    LevelPiece box(const char* role, float u, float v, float w, glm::vec3 size, const glm::vec4& color) const;

private:
    glm::vec2 from_, dir_{1.0f, 0.0f};
    float length_ = 0.0f, yaw_ = 0.0f;
    bool alongX_ = false, alongZ_ = false;
};
/// A small repeatable random source for the scattered pieces (independent of the engine's, so that
/// the level looks the same whatever else draws numbers).
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    /// A number in [lo, hi).
    float range(float lo, float hi);

private:
    unsigned state_;
};
} // namespace level

} // namespace eng
