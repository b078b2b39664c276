/*
 * Follows a ladder climb frame by frame, from the moment its camera appears until that camera is
 * gone. SetUp loads the chapter and settles the player at the foot; startClimb then creates the
 * camera object directly, without a tap on the ladder. The tests hold it by a weak handle, which
 * turns false once the object is destroyed, and that ends their loops.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/ChapterScene.h"
#include "support/GameScenario.h"

namespace {

/// The climbing camera that the ladder makes at its foot, at the place the ladder gives it.
class Climb : public test::ChapterScene {
protected:
    const glm::vec3 foot = test::GameScenario::house(-1.2f, 1.0f, 9.69f);

    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
        putPlayer(foot);
        run(0.3f);
    }
    eng::GameObject* startClimb(float height) {
        return engine.instantiate("CameraLaddern", {-89.54f, height, -90.31f}, eng::Transform::fromEuler({0, 90, 0}));
    }
    // Height is left out, since the player may settle a little above or below a marker.
    float horizontal(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
};

TEST_F(Climb, the_camera_shows_the_climb_for_four_seconds_then_the_player_stands_at_the_top) {
    glm::vec3 before = player().transform().position();
    eng::WeakObject camera = startClimb(2.2f);
    ASSERT_TRUE(camera);
    engine.frame(kDt);
    EXPECT_EQ(eng::Camera::drawing(engine.scene()), camera->getComponent<eng::Camera>()) << "it takes over the view";

    float highest = 0.0f;
    // The frame count covers the whole run, SetUp included, and ends the loop even if the camera
    // never goes away.
    while (camera && engine.time().frameCount < 400) {
        highest = std::max(highest, camera->transform().position().y);
        // Engine time already includes SetUp's frames, so 3.9 falls clearly before the four
        // seconds of the climb are over.
        if (engine.time().time < 3.9f) {
            EXPECT_LT(horizontal(player().transform().position(), before), 1e-3f) << "the player waits";
        }
        engine.frame(kDt);
    }
    EXPECT_FALSE(camera) << "the climbing camera removes itself";
    EXPECT_GT(highest, 5.5f);
    glm::vec3 top = position("tp_ladder");
    EXPECT_LT(horizontal(player().transform().position(), top), 0.05f);
    EXPECT_NEAR(player().transform().position().y, top.y, 0.15f);
    EXPECT_EQ(eng::Camera::drawing(engine.scene()), object("CameraFPS").getComponent<eng::Camera>());
}

TEST_F(Climb, the_camera_stops_rising_at_six_but_still_ends_after_four_seconds) {
    eng::WeakObject camera = startClimb(5.5f);
    float started = engine.time().time;
    float highest = 0.0f;
    while (camera) {
        highest = std::max(highest, camera->transform().position().y);
        engine.frame(kDt);
    }
    // The height may pass six by one frame's rise at 0.9 units a second, but by no more.
    EXPECT_LE(highest, 6.0f + 0.9f * kDt);
    EXPECT_NEAR(engine.time().time - started, 4.0f, 2 * kDt);
    EXPECT_LT(horizontal(player().transform().position(), position("tp_ladder")), 0.05f);
}

} // namespace
