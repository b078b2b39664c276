#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/RenderFrame.h"

namespace eng {

/// Reads the light and air of a scene from its settings:
/// {"ambient": [r,g,b], "fog": {"color": [r,g,b], "start": s, "end": e}, "background": [r,g,b]}.
/// Fog is on when "fog" is given. A bad value is logged once and its default kept.
class SceneLook {
public:
    static Environment read(const nlohmann::json& settings, const std::string& sceneName);
};

} // namespace eng
