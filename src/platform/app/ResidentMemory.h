#pragma once

#include <optional>
#include <string>

namespace eng {

/// The resident memory of this process, in megabytes; none where the system does not tell.
std::optional<double> residentMegabytes();
/// The part of it that is pages of files (code and data of the program and its libraries) and
/// shared memory.
std::optional<double> residentFileMegabytes();

/// The line a run that counted its frames logs before it shuts down:
/// "resident memory after N frames: 171.2 MB" (or "... unknown").
std::string residentMemoryLine(int frames);

} // namespace eng
