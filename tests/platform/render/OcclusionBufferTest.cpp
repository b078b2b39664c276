#include "platform/render/OcclusionBuffer.h"

#include <gtest/gtest.h>

#include "platform/render/ViewMath.h"

namespace eng {
namespace {

using glm::vec3;

struct Box {
    vec3 min, max;
};

/// A camera at the origin looking along +z, and the faces drawn in front of it.
class Occlusion : public ::testing::Test {
protected:
    OcclusionBuffer buffer;

    void SetUp() override {
        buffer.begin(ViewMath::projection(90.0f, 16.0f / 9.0f, 0.1f, 100.0f) *
                     ViewMath::view(vec3(0.0f), glm::quat(1, 0, 0, 0)));
    }
    // A rectangle across z at a depth, from two corners, facing the camera or away.
    void wall(float z, glm::vec2 from, glm::vec2 to, bool facingAway = false) {
        vec3 a(from.x, from.y, z), b(from.x, to.y, z), c(to.x, to.y, z), d(to.x, from.y, z);
        if (facingAway) std::swap(b, d);
        buffer.addTriangle(a, b, c);
        buffer.addTriangle(a, c, d);
    }
    bool hidden(const Box& box) const { return buffer.hidden(box.min, box.max); }
};

TEST_F(Occlusion, aWallHidesWhatIsWhollyBehindIt) {
    struct Case {
        const char* what;
        Box box;
        bool hidden;
    } cases[] = {
        {"behind", {{-1, -1, 8}, {1, 1, 9}}, true},
        {"in front", {{-1, -1, 3}, {1, 1, 4}}, false},
        {"through the wall", {{-1, -1, 4}, {1, 1, 6}}, false},
        {"behind, out beside it", {{1.5f, -1, 8}, {4, 1, 9}}, false},
        {"behind, reaching back past the camera", {{-1, -1, -1}, {1, 1, 9}}, false},
    };
    wall(5.0f, {-2, -2}, {2, 2});
    buffer.finish();
    for (const Case& c : cases) EXPECT_EQ(hidden(c.box), c.hidden) << c.what;
}

// The renderer leaves out faces turned away, so from inside a box the world is seen.
TEST_F(Occlusion, aWallSeenFromBehindHidesNothing) {
    wall(5.0f, {-2, -2}, {2, 2}, true);
    buffer.finish();
    EXPECT_FALSE(hidden({{-1, -1, 8}, {1, 1, 9}}));
}

TEST_F(Occlusion, aBoxPastTheEdgeByLessThanAPixelStaysDrawn) {
    // The wall's edge falls 0.7 of the way across a pixel of the picture, the box's 0.9: the
    // pixel's centre is behind the wall, but not all of it.
    wall(5.0f, {-2, -2}, {2.0778f, 2});
    buffer.finish();
    EXPECT_FALSE(hidden({{2.5f, -1, 10}, {4.2f, 1, 11}}));
    EXPECT_TRUE(hidden({{2.5f, -1, 10}, {3.6f, 1, 11}}));
}

TEST_F(Occlusion, whatIsSeenThroughADoorwayStaysDrawn) {
    wall(5.0f, {-30, -20}, {-0.5f, 20});  // left of the doorway
    wall(5.0f, {0.5f, -20}, {30, 20});    // right
    wall(5.0f, {-0.5f, 1}, {0.5f, 20});   // above
    wall(5.0f, {-0.5f, -20}, {0.5f, -1}); // below
    buffer.finish();
    EXPECT_FALSE(hidden({{-0.1f, -0.1f, 10}, {0.1f, 0.1f, 10.2f}}));
    EXPECT_TRUE(hidden({{3, -0.5f, 10}, {4, 0.5f, 11}}));
}

TEST_F(Occlusion, aWallRunningPastTheCameraHidesWhatIsBehindIt) {
    // Along the right, from behind the camera far ahead: cut at the near plane.
    buffer.addTriangle({1, -5, -10}, {1, -5, 50}, {1, 5, 50});
    buffer.addTriangle({1, -5, -10}, {1, 5, 50}, {1, 5, -10});
    buffer.finish();
    EXPECT_TRUE(hidden({{3, -0.5f, 10}, {4, 0.5f, 11}}));
    EXPECT_FALSE(hidden({{0.2f, -0.5f, 10}, {0.5f, 0.5f, 11}}));
}

TEST_F(Occlusion, nothingIsHiddenUntilThePictureIsFinishedOrWithNothingDrawn) {
    const Box behind{{-1, -1, 8}, {1, 1, 9}};
    wall(5.0f, {-2, -2}, {2, 2});
    EXPECT_FALSE(hidden(behind));
    buffer.finish();
    EXPECT_TRUE(hidden(behind));
    SetUp();
    buffer.finish();
    EXPECT_FALSE(hidden(behind));
}

TEST_F(Occlusion, aBoxIsOutsideTheViewOnlyWhenWhollyBeyondOneSide) {
    EXPECT_TRUE(buffer.outsideView({-1, -1, -5}, {1, 1, -2}));   // behind the camera
    EXPECT_TRUE(buffer.outsideView({20, -1, 5}, {21, 1, 6}));    // far to the right
    EXPECT_TRUE(buffer.outsideView({-1, -1, 200}, {1, 1, 201})); // past the far plane
    EXPECT_FALSE(buffer.outsideView({-1, -1, 5}, {1, 1, 6}));
    EXPECT_FALSE(buffer.outsideView({-1, -1, -5}, {1, 1, 5}));  // round the camera
}

} // namespace
} // namespace eng
