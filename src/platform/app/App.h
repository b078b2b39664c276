#pragma once

#include <string>
#include <vector>

namespace eng {

/// Runs the game from its command line: a window, or a headless scenario run.
/// Returns the process exit code.
/// `program` is how the player started it, for the hints it prints.
int runGame(const std::vector<std::string>& args, const std::string& program = "game");

} // namespace eng
