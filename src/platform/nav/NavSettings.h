#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

/// The walking agent the navigation mesh is baked for, and the bake's resolution, in metres
/// and degrees. Cell sizes left at 0 follow the agent: a cell of half its radius, half as tall.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;   ///< the highest ledge it steps up
    float agentSlope = 45.0f;  ///< the steepest ground it walks
    float cellSize = 0.0f;
    float cellHeight = 0.0f;

    float effectiveCellSize() const;
    float effectiveCellHeight() const;

    /// Reads a scene's "navigation" settings ({"agentRadius": 0.4, ...}); missing keys keep
    /// their defaults. A key of the wrong type or out of range is named in `error` and
    /// keeps its default too.
    static NavSettings fromJson(const nlohmann::json& navigation, std::string& error);
};

} // namespace eng
