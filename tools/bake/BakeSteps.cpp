/*
 * Builds a new list of bake steps that the caller owns, NavBakeStep ahead of LightBakeStep.
 */
#include "BakeSteps.h"

#include "LightBakeStep.h"
#include "NavBakeStep.h"

namespace bake {

std::vector<std::unique_ptr<BakeStep>> allSteps() {
    std::vector<std::unique_ptr<BakeStep>> steps;
    steps.push_back(std::make_unique<NavBakeStep>());
    steps.push_back(std::make_unique<LightBakeStep>());
    return steps;
}

} // namespace bake
