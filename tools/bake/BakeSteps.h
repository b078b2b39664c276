#pragma once

#include <memory>
#include <vector>

#include "BakeStep.h"

namespace bake {

/// Every step the tool runs on each scene, in order.
std::vector<std::unique_ptr<BakeStep>> allSteps();

} // namespace bake
