/*
 * Checks which camera of a scene is chosen to draw as cameras are created, switched off and on,
 * destroyed or lost with their scene. The fixture makes one engine per test and asks for the
 * drawing camera afresh after each change.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

// Which camera draws, without a window: scripts (the crosshair) and the listener ask every frame.
class CameraDrawing : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("nav")};
    eng::Camera& camera(const char* name, float depth) {
        eng::Camera& c = engine.createObject(name).addComponent<eng::Camera>();
        c.depth = depth;
        return c;
    }
    eng::Camera* drawing() { return eng::Camera::drawing(engine.scene()); }
};

TEST_F(CameraDrawing, TheRunningCameraOfHighestDepthDrawsAndTheNextTakesOverWhenItGoes) {
    EXPECT_EQ(drawing(), nullptr);
    eng::Camera& low = camera("Low", 0.0f);
    eng::Camera& high = camera("High", 2.0f);
    EXPECT_EQ(drawing(), &high);
    high.gameObject().setActive(false);
    EXPECT_EQ(drawing(), &low);
    high.gameObject().setActive(true);
    EXPECT_EQ(drawing(), &high);
    engine.destroy(high.gameObject());
    // Destruction is deferred: the camera still draws here, and only the frame run below removes
    // it. `high` must not be used after that.
    EXPECT_EQ(drawing(), &high) << "until the end of the frame";
    test::runFrames(engine, 1);
    EXPECT_EQ(drawing(), &low);
    low.setEnabled(false);
    EXPECT_EQ(drawing(), nullptr);
}

TEST_F(CameraDrawing, OfEqualDepthsTheOneSwitchedOnLastDrawsAndOnlyItsOwnScenesCamerasCount) {
    eng::Camera& first = camera("First", 1.0f);
    eng::Camera& second = camera("Second", 1.0f);
    EXPECT_EQ(drawing(), &second);
    // Off and on again makes `first` the latest switched on, so it overtakes `second` although it
    // was created earlier.
    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_EQ(drawing(), &first);
    ASSERT_TRUE(engine.loadSceneNow("yard"));
    EXPECT_EQ(drawing(), nullptr) << "the last scene's cameras went with it";
    // A second engine alive at the same time shows that the choice is kept apart by scene.
    eng::Engine other{test::fixtureConfig("nav")};
    eng::Camera& elsewhere = other.createObject("Elsewhere").addComponent<eng::Camera>();
    EXPECT_EQ(drawing(), nullptr);
    EXPECT_EQ(eng::Camera::drawing(other.scene()), &elsewhere);
}

} // namespace
