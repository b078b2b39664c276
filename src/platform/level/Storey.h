#pragma once

#include <optional>
#include <vector>

#include "platform/level/LevelBuilder.h"

namespace eng {

/// An opening in a wall: where it starts (metres from the wall's "from" end), how wide it is,
/// how high above the floor it begins (0 for doorways) and how tall it is.
struct WallOpening {
    float at = 0.0f;
    float width = 1.4f;
    std::optional<float> sill;    ///< the storey's default when not given
    std::optional<float> height;  ///< the storey's default when not given
    bool window = false;
};

/// One straight wall of a storey, on the floor plane of its object.
struct WallRun {
    glm::vec2 from{0.0f};  ///< [x, z] of one end of the wall's centre line
    glm::vec2 to{0.0f};
    std::optional<glm::vec4> color;
    std::optional<glm::vec4> left;   ///< wallpaper on the left side, walking from "from" to "to"
    std::optional<glm::vec4> right;  ///< wallpaper on the right side
    std::vector<WallOpening> openings;
};

/// The walls of one floor of a building, its object standing on that floor. Each wall is cut
/// around its doorways and windows; the openings get jambs and a lintel, windows also a sill, a
/// pane (solid, left out of the navigation bake) and a cross of muntins; each papered side gets a
/// wainscot panel, a dado rail and a skirting below its paper, in pieces at most "pieceLength" long.
/// Scene fields: "height", "thickness", "wallColor", "frameColor", "glassColor", "panelColor",
/// "trimColor", "panelHeight", "pieceLength", "frameWidth", "doorHeight", "window" ([sill, height]
/// of the windows) and "walls": a list of {"from": [x, z], "to": [x, z], "color", "left", "right",
/// "doors": [[at, width] or [at, width, height] ...], "windows": [[at, width] or
/// [at, width, sill, height] ...]}.
class Storey : public LevelBuilder {
public:
    float height = 3.2f;
    float thickness = 0.2f;
    glm::vec4 wallColor{0.24f, 0.22f, 0.2f, 1.0f};
    glm::vec4 frameColor{0.17f, 0.1f, 0.05f, 1.0f};
    glm::vec4 glassColor{0.2f, 0.28f, 0.4f, 0.35f};
    glm::vec4 panelColor{0.26f, 0.15f, 0.08f, 1.0f};
    glm::vec4 trimColor{0.17f, 0.1f, 0.05f, 1.0f};
    float panelHeight = 1.0f;
    float pieceLength = 3.5f;
    float frameWidth = 0.09f;
    float doorHeight = 2.3f;
    glm::vec2 window{0.95f, 1.3f};
    std::vector<WallRun> walls;

    std::vector<LevelPiece> pieces() const override;
    /// Reads the "walls" list.
    std::string readWalls(const nlohmann::json& j);
};

} // namespace eng
