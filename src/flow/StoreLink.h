#pragma once

#include <string>

namespace eng {
class Engine;
}

/// Opens the game's page in the store ("market://details?id=" and the store identifier).
void OpenStorePage(eng::Engine& engine);
/// Writes a text table entry into the interface text of a named object, if there is one.
void SetText(eng::Engine& engine, const char* object, const std::string& text);
