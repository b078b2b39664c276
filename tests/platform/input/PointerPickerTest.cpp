/*
 * Runs PointerPicker as a subsystem of a headless engine and counts the pointer calls that reach
 * the scene's red box. Presses and releases go into the VirtualInput first; the engine frame that
 * follows lets the picker turn a press into a view ray and ask the callback what it hits. The
 * picker remembers the target for each pointer id, so a release goes to the object that took the
 * press.
 */
#include "platform/input/PointerPicker.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

struct PointerRecorder : Component {
    int downs = 0;
    int ups = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

/// The fixture scene "view" in a headless engine, with a stand-in for the physics ray: the
/// red box is hit by rays that point nearly straight ahead.
class PointerPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>(test::fixtureConfig("render"));
        input.screenSize = {200, 100};
        engine->addSubsystem(std::make_unique<PointerPicker>(input, [this](const ViewRay& ray) -> GameObject* {
            // Noted before the hit is decided, so that misses count too: an empty list means that
            // no ray was cast at all.
            rays.push_back(ray);
            // 0.99 allows about 8 degrees off straight ahead: the screen centre (100, 50) hits,
            // the corner (5, 5) does not.
            return ray.direction.z > 0.99f ? engine->find("RedBox") : nullptr;
        }));
        ASSERT_TRUE(engine->loadSceneNow("view"));
        box = &engine->find("RedBox")->addComponent<PointerRecorder>();
    }

    // Tests queue their events before this call; beginFrame() keeps worldEvents, so the picker
    // still gets them in engine->frame().
    void frame() {
        input.beginFrame();
        engine->frame(0.02f);
    }

    std::unique_ptr<Engine> engine;
    VirtualInput input;
    std::vector<ViewRay> rays;
    PointerRecorder* box = nullptr;
};

TEST_F(PointerPickerTest, thePressGoesToTheObjectUnderThePointerAndItsReleaseFollowsIt) {
    input.pointerDown(0, {100, 50});
    frame();
    EXPECT_EQ(box->downs, 1);
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_NEAR(glm::distance(rays[0].origin, glm::vec3(0, 0, -5)), 0.0f, 1e-4f);  // from the drawing camera
    input.pointerMove(0, {190, 90});
    input.pointerUp(0, {190, 90});  // released away from the box
    frame();
    EXPECT_EQ(box->ups, 1);
}

TEST_F(PointerPickerTest, aPressOverAWidgetOrOnNothingReachesNoObject) {
    input.pointerOverWidget = [](glm::vec2 p) { return p.x < 150; };
    input.pointerDown(0, {100, 50});
    input.pointerUp(0, {100, 50});
    frame();
    EXPECT_TRUE(rays.empty());
    input.pointerOverWidget = {};
    input.pointerDown(0, {5, 5});  // the ray misses
    // This release is over the box, yet the press hit nothing, so the box must not get a lone up.
    input.pointerUp(0, {100, 50});
    frame();
    EXPECT_EQ(box->downs + box->ups, 0);
}

TEST_F(PointerPickerTest, pointersAreTrackedApartAndADestroyedTargetGetsNoRelease) {
    input.pointerDown(1, {100, 50});
    input.pointerDown(2, {100, 50});
    frame();
    EXPECT_EQ(box->downs, 2);
    input.pointerUp(1, {100, 50});
    frame();
    EXPECT_EQ(box->ups, 1);
    // Pointer 2 still has the box as its target. The recorder goes with its object, so box must
    // not be read from here on.
    engine->destroy(*engine->find("RedBox"));
    frame();
    input.pointerUp(2, {100, 50});
    frame();  // nothing left to tell
}

TEST_F(PointerPickerTest, withoutADrawingCameraNothingIsPicked) {
    // Both cameras are switched off so that neither can take over the drawing.
    engine->find("MainCamera")->setActive(false);
    engine->find("LowCamera")->setActive(false);
    input.pointerDown(0, {100, 50});
    frame();
    EXPECT_TRUE(rays.empty());
}

} // namespace
} // namespace eng
