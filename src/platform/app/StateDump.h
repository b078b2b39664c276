#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

/// One dump record of a scenario run: label, run time, frame, the active scene's name, the
/// shared statics ("state"), the text table ("texts"), the player's position and the named
/// objects (found, active, position, rotation as Euler degrees, count of active objects of
/// that name, the text of its text widget or world text and the fill of its image, null
/// where it has none), "captions": the caption lines on screen, top to bottom, as shown, and
/// "requests": what the game asked of the platform since the last record (RequestLog).
nlohmann::json makeDumpRecord(Engine& engine, const std::string& label, float runTime,
                              const std::vector<std::string>& objects);

} // namespace eng
