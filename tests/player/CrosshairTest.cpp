#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/Crosshair.h"
#include "player/FirstPersonController.h"
#include "support/ChapterScene.h"
#include "support/GameScenario.h"

namespace {

using test::GameScenario;

/// Chapter one in ghost mode, the player turned by hand to look at things.
class CrosshairFocus : public test::ChapterScene {
protected:
    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
    }
    glm::vec3 eye() { return position("CameraFPS"); }
    /// Turns the body and the view so that the centre of the view lies on a point.
    void lookAt(const glm::vec3& target) {
        auto& walker = script<FirstPersonController>("FPSController");
        const glm::vec3 d = target - eye();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        player().transform().setEulerAngles({0.0f, yaw, 0.0f});
        walker.m_Camera->transform().setLocalEulerAngles({pitch, 0.0f, 0.0f});
        walker.m_MouseLook.Init(player().transform(), walker.m_Camera->transform());
    }
    float dotSize() { return object("Crosshair").getComponent<eng::ui::RectTransform>()->sizeDelta.x; }
    /// The first solid thing on the line of sight to a point.
    eng::GameObject* seen(const glm::vec3& target) {
        auto hit = engine.subsystem<eng::PhysicsSystem>()->raycast(eye(), glm::normalize(target - eye()), 20.0f);
        return hit ? hit->object : nullptr;
    }
};

TEST_F(CrosshairFocus, the_dot_grows_over_a_thing_that_can_be_tapped_from_where_the_player_stands) {
    const glm::vec3 key = position("gm_KeyDark");
    struct Case {
        const char* what;
        glm::vec3 stand;     // in the house's coordinates
        glm::vec3 aimAbove;  // offset of the aim from the key
        bool grows;
    };
    const Case cases[] = {
        {"the dark key within its reach", {3.3f, 4.5f, 6.65f}, {0.0f, 0.0f, 0.0f}, true},
        {"the dark key seen from beyond its reach", {5.6f, 4.5f, 6.65f}, {0.0f, 0.0f, 0.0f}, false},
        {"the wall above the key", {3.3f, 4.5f, 6.65f}, {-0.1f, 1.2f, 0.0f}, false},
        {"the dark key again", {3.3f, 4.5f, 6.65f}, {0.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        putPlayer(GameScenario::house(c.stand.x, c.stand.y, c.stand.z));
        run(0.1f);
        lookAt(key + c.aimAbove);
        if (c.aimAbove == glm::vec3(0.0f)) {
            ASSERT_EQ(seen(key), &object("gm_KeyDark")) << c.what << ": in plain view";
        }
        run(0.4f);
        EXPECT_EQ(script<Crosshair>("Crosshair").Focus() == &object("gm_KeyDark"), c.grows) << c.what;
        EXPECT_NEAR(dotSize(), c.grows ? 34.0f : 14.0f, 1.0f) << c.what;
    }
}

TEST_F(CrosshairFocus, the_dot_shows_a_door_too_and_forgets_a_taken_item) {
    // The key taken: nothing is left there to tap.
    putPlayer(GameScenario::house(3.3f, 4.5f, 6.65f));
    run(0.1f);
    const glm::vec3 key = position("gm_KeyDark");
    lookAt(key);
    run(0.4f);
    ASSERT_EQ(script<Crosshair>("Crosshair").Focus(), &object("gm_KeyDark"));
    engine.sendPointerDown(object("gm_KeyDark"));
    engine.sendPointerUp(object("gm_KeyDark"));
    run(0.4f);
    EXPECT_NE(script<Crosshair>("Crosshair").Focus(), &object("gm_KeyDark"));
    EXPECT_NEAR(dotSize(), 14.0f, 1.0f);

    // The cell's door in front of the player, within its reach of 4.
    putPlayer(GameScenario::house(6.9f, 1.1f, 12.0f));
    run(0.1f);
    lookAt(position("doorCellMain") + glm::vec3(0.69f, 1.2f, 0.0f));
    run(0.4f);
    eng::GameObject* door = script<Crosshair>("Crosshair").Focus();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name(), "doorCellMain");
    EXPECT_NEAR(dotSize(), 34.0f, 1.0f);
}

} // namespace
