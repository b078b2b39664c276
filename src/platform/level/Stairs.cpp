/*
 * Computes the boxes of a flight of stairs and of a level railing, keeping what is drawn apart
 * from what collides. Steps, treads, balusters and rails are only drawn; an invisible ramp and
 * invisible panels carry the collision. The flight is laid out directly along +z, while the
 * railing uses level::Line and so can run in any direction.
 */
#include "platform/level/Stairs.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> Stairs::pieces() const {
    std::vector<LevelPiece> out;
    if (steps < 1 || colors.empty()) return out;
    // The defaults give steps 0.3 deep and 0.2 high.
    const float run = length / static_cast<float>(steps), rise = height / static_cast<float>(steps);
    const float slope = std::atan2(height, length), slant = std::sqrt(length * length + height * height);
    // The angle is negative because a positive turn about x would lower the +z end.
    const glm::vec3 tilt{-glm::degrees(slope), 0.0f, 0.0f};
    const float tread = 0.04f;
    auto piece = [&](const char* role, glm::vec3 centre, glm::vec3 size, const glm::vec4& color) {
        LevelPiece p;
        p.role = role;
        p.centre = centre;
        p.size = size;
        p.color = color;
        return p;
    };

    // The ramp's top face runs through the nosings, from the foot to the upper floor's edge.
    const float rampThickness = 0.25f;
    // The centre sits half a thickness below the slope line, measured square to it, so the top
    // face itself lies on the line from (y 0, z 0) to (height, length). With the defaults the
    // centre is at about y 0.896, z 1.569.
    LevelPiece ramp = piece("ramp", {0.0f, height / 2 - rampThickness / 2 * std::cos(slope), length / 2 + rampThickness / 2 * std::sin(slope)},
                            {rampWidth, rampThickness, slant}, glm::vec4(1.0f));
    ramp.rotation = tilt;
    ramp.visible = false;
    ramp.solid = true;
    out.push_back(ramp);

    for (int k = 0; k < steps; ++k) {
        // "top" is the walking surface of the tread, so the block below ends one board lower. For
        // k = 0 by default the block is 0.16 high and the tread is centred at 0.18; the last tread
        // ends at "height".
        float top = rise * static_cast<float>(k + 1), z = run * (static_cast<float>(k) + 0.5f);
        out.push_back(piece("step", {0.0f, (top - tread) / 2, z}, {width, top - tread, run}, blockColor));
        out.push_back(piece("tread", {0.0f, top - tread / 2, z}, {width + 0.06f, tread, run + 0.02f},
                            colors[static_cast<std::size_t>(k) % colors.size()]));
    }

    // Any value other than "left" or "right" means no rail, leaving the ramp as the only solid
    // piece.
    if (rail != "left" && rail != "right") return out;
    const float side = rail == "left" ? -1.0f : 1.0f;
    LevelPiece stringer = piece("stringer", {side * (width / 2 + 0.1f), height / 2, length / 2}, {0.08f, 0.3f, slant}, trimColor);
    stringer.rotation = tilt;
    out.push_back(stringer);
    const float x = side * width / 2;
    for (int i = 0; i < balusters; ++i) {
        // Each baluster stands in the middle of its equal share of the length, its foot on the
        // slope line: the first of 6 over 3 m is at z 0.25. A count of zero adds none.
        float z = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(balusters);
        out.push_back(piece("baluster", {x, z * height / length + 0.5f, z}, {0.05f, 1.0f, 0.05f}, trimColor));
    }
    LevelPiece handrail = piece("handrail", {x, height / 2 + 1.0f, length / 2}, {0.08f, 0.06f, slant}, trimColor);
    handrail.rotation = tilt;
    out.push_back(handrail);
    // This panel fills the space between slope line and handrail, where the drawn balusters have
    // no collider.
    LevelPiece banister = piece("banister", {x, height / 2 + 0.5f, length / 2}, {0.08f, 1.0f, slant}, glm::vec4(1.0f));
    banister.rotation = tilt;
    banister.visible = false;
    banister.solid = true;
    banister.navExclude = true;
    out.push_back(banister);
    return out;
}

std::vector<LevelPiece> Railing::pieces() const {
    std::vector<LevelPiece> out;
    level::Line line(from, to);
    const float len = line.length();
    // One panel over the full length blocks the gaps between balusters; unlike the banister it
    // stays in the navigation bake.
    LevelPiece solid = line.box("railing", len / 2, height / 2, 0.0f, {len, height, 0.08f}, glm::vec4(1.0f));
    solid.visible = false;
    solid.solid = true;
    out.push_back(solid);
    // The extra 0.02 lets the rail stand 1 cm past each end.
    out.push_back(line.box("railTop", len / 2, height, 0.0f, {len + 0.02f, 0.06f, 0.1f}, color));
    for (int i = 0; i < balusters; ++i)
        out.push_back(line.box("baluster", len * (static_cast<float>(i) + 0.5f) / static_cast<float>(balusters), height / 2, 0.0f,
                               {0.04f, height, 0.04f}, color));
    return out;
}

ENG_REGISTER_COMPONENT(Stairs, field("steps", &Stairs::steps), field("length", &Stairs::length), field("height", &Stairs::height),
                       field("width", &Stairs::width),
                       customField<Stairs>("colors", "list of colours", [](Stairs& s, const nlohmann::json& j) { return level::readColors(j, s.colors); }),
                       field("blockColor", &Stairs::blockColor), field("trimColor", &Stairs::trimColor),
                       field("rampWidth", &Stairs::rampWidth), field("rail", &Stairs::rail), field("balusters", &Stairs::balusters))

ENG_REGISTER_COMPONENT(Railing, field("from", &Railing::from), field("to", &Railing::to), field("height", &Railing::height),
                       field("balusters", &Railing::balusters), field("color", &Railing::color))

} // namespace eng
