/*
 * Feeds offsets from listener to sound into the direction lookup and compares the height and side
 * it names. Each row of the table becomes a test of its own, named after its description.
 */
#include "player/CaptionDirection.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace {

struct DirectionCase {
    const char* what;
    // Side depends on the angle in the x-z plane: (3, 3) lies 45 degrees to the right and is
    // Right, while (6, -1) lies about 99 degrees round and is FarRight. Straight overhead, only
    // half a metre away across the floor, no side is named.
    glm::vec3 offset;  // x right, y up, z ahead
    CaptionHeight height;
    CaptionSide side;
};

class CaptionDirectionOf : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(CaptionDirectionOf, namesTheFloorAndTheSide) {
    const DirectionCase& c = GetParam();
    const CaptionDirection d = CaptionDirection::Of(c.offset);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.side, c.side);
}

// The listener's ears stand some 1.8 m over its floor: feet on its own floor are 1.8 m down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionDirectionOf,
    ::testing::Values(DirectionCase{"steps ahead on this floor", {0.5f, -1.8f, 6.0f}, CaptionHeight::Level, CaptionSide::Ahead},
                      DirectionCase{"steps behind on the floor above", {0.0f, 1.6f, -5.0f}, CaptionHeight::Above,
                                    CaptionSide::Behind},
                      DirectionCase{"steps right overhead", {0.3f, 1.6f, 0.4f}, CaptionHeight::Above, CaptionSide::None},
                      DirectionCase{"a bark to the left side", {-8.0f, -1.0f, 1.0f}, CaptionHeight::Level,
                                    CaptionSide::FarLeft},
                      DirectionCase{"a door ahead to the right", {3.0f, 0.0f, 3.0f}, CaptionHeight::Level,
                                    CaptionSide::Right},
                      DirectionCase{"a door ahead to the left", {-3.0f, 0.0f, 3.0f}, CaptionHeight::Level,
                                    CaptionSide::Left},
                      DirectionCase{"steps in the cellar, to the right side", {6.0f, -5.2f, -1.0f},
                                    CaptionHeight::Below, CaptionSide::FarRight},
                      DirectionCase{"halfway up the stairs", {0.0f, 0.0f, 3.0f}, CaptionHeight::Level,
                                    CaptionSide::Ahead}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores here, and the names must differ.
        // "halfway up the stairs" becomes "halfway_up_the_stairs". The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
