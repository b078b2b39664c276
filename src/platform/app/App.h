#pragma once

#include <string>
#include <vector>

namespace eng {

/// Runs the game from its command line: a window, or a headless scenario run.
/// Returns the process exit code.
int runGame(const std::vector<std::string>& args);

} // namespace eng
