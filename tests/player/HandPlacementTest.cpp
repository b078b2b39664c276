/*
 * Measures where the held key lands in the view for several window shapes. SetUp puts the key into
 * the hand by setting SelectObject, and onScreen then resizes the window, lets some frames run and
 * projects the key's world position through the camera. Landscape windows must keep the hand at
 * its usual offset, while portrait ones must still show the key right of the centre.
 */
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "platform/core/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasSystem.h"
#include "state/VariblesGlobal.h"
#include "support/ChapterScene.h"

namespace {

/// Where the held item shows in windows of every shape, from tall phones to wide monitors.
class HandPlacement : public test::ChapterScene {
protected:
    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
        VariblesGlobal::SelectObject = "KeyRed";
        run(0.2f);
    }
    /// The held key's place in the view, in normalised device units (-1..1 is on screen).
    glm::vec2 onScreen(glm::vec2 screen) {
        // The window's size reaches the interface through the input, every frame.
        if (auto* input = engine.service<eng::VirtualInput>()) input->screenSize = screen;
        // The new size has to be in place before the frames run, because the hand's position is
        // read only after they have reacted to it.
        engine.subsystem<eng::ui::CanvasSystem>()->buildDrawList(screen);
        run(0.05f);
        const auto* camera = object("CameraFPS").getComponent<eng::Camera>();
        const glm::vec4 clip = camera->projectionMatrix(screen.x / screen.y) * camera->viewMatrix() *
                               glm::vec4(position("FPS_keyRed"), 1.0f);
        // Dividing by w turns clip coordinates into device units.
        return glm::vec2(clip.x, clip.y) / clip.w;
    }
};

TEST_F(HandPlacement, the_held_item_stays_on_screen_in_portrait_and_keeps_its_place_in_landscape) {
    const glm::vec2 wide = onScreen({1280.0f, 720.0f});
    EXPECT_GT(wide.x, 0.15f) << "right of the centre";
    EXPECT_LT(wide.x, 0.8f);
    EXPECT_FLOAT_EQ(object("FPSHand2").transform().localPosition.x, 0.2f) << "where the hand always sat";
    // Device x times the aspect is a distance in half window heights, which can be compared
    // between shapes: 0.4 at 1280x720 is 0.71, and the same distance at 2520x1080 is about 0.30.
    EXPECT_NEAR(onScreen({2520.0f, 1080.0f}).x * 2520.0f / 1080.0f, wide.x * 1280.0f / 720.0f, 0.01f)
        << "as far from the centre in a wider window";

    for (const glm::vec2 screen : {glm::vec2(720.0f, 1280.0f), glm::vec2(1080.0f, 2520.0f)}) {
        const glm::vec2 at = onScreen(screen);
        EXPECT_GT(at.x, 0.1f) << screen.x << "x" << screen.y << ": still the right hand";
        EXPECT_LT(at.x, 0.8f) << screen.x << "x" << screen.y << ": within the narrow view";
        EXPECT_LT(at.y, 0.0f) << "below the centre";
        EXPECT_GT(at.y, -1.0f);
    }
    onScreen({1280.0f, 720.0f});
    EXPECT_FLOAT_EQ(object("FPSHand2").transform().localPosition.x, 0.2f) << "and back when the window turns";
}

} // namespace
