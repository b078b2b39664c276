/*
 * Tries the things along chapter one's way out in the real "game" scene, putting the player at
 * each spot instead of walking there. ChapterOneRoute loads it in ghost mode and covers the
 * breakable covers, the car, the workbench, the radio, the ladder and the fenced lane.
 * ChapterOneStart loads it in classic mode and checks what the grandpa can see from his post. Taps
 * go through pointer events, rays from the player's camera tell what is in view, and results are
 * read from the scene and the statics of VariblesGlobal.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/ChapterScene.h"
#include "support/GameScenario.h"

namespace {

using test::GameScenario;

/// The scripted things on chapter one's way out, in the real chapter, in ghost mode.
class ChapterOneRoute : public test::ChapterScene {
protected:
    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
    }
    // The point is in the house's coordinates, and y is the height of the player's own origin, not
    // of the floor: 1.1 on the ground floor.
    void standAt(float x, float y, float z) {
        putPlayer(GameScenario::house(x, y, z));
        run(0.2f);
    }
    // The events go straight to the named object, whatever stands in front of it. A tap therefore
    // proves nothing about sight, which is why firstOnTheWayTo checks that apart.
    void tap(const std::string& name) {
        engine.sendPointerDown(object(name));
        run(0.1f);
        engine.sendPointerUp(object(name));
        run(0.1f);
    }
    /// The first solid thing on the line from the player's eyes to an object.
    eng::GameObject* firstOnTheWayTo(const std::string& name) {
        const glm::vec3 eye = position("CameraFPS");
        // Aims a little above the origin, so that the ray to a thing lying on the floor does not
        // end in the floor. Nothing within 10 units gives null.
        const glm::vec3 to = position(name) + glm::vec3(0.0f, 0.05f, 0.0f);
        auto hit = engine.subsystem<eng::PhysicsSystem>()->raycast(eye, glm::normalize(to - eye), 10.0f);
        return hit ? hit->object : nullptr;
    }
    // The text is a static that can outlast its box, so it counts only while a box is there.
    std::string message() { return engine.find("infobox") ? VariblesGlobal::infoboxText : ""; }
    void closeMessage() {
        if (eng::GameObject* box = engine.find("infobox")) engine.destroy(*box);
        run(0.05f);
    }
};

TEST_F(ChapterOneRoute, the_barrel_and_the_crate_by_the_shed_hide_a_stun_gun_part_and_the_petrol_until_the_axe_breaks_them) {
    standAt(-8.0f, 1.1f, -5.0f);
    struct Case {
        const char* cover;
        const char* hidden;
    };
    for (const Case& c : {Case{"ActionBochka", "partPistol2"}, Case{"ActionBox", "gm_jerrycan"}}) {
        EXPECT_EQ(firstOnTheWayTo(c.hidden), &object(c.cover)) << c.hidden << " is out of sight";
        // The second round would otherwise start with the axe still in hand from the first, and
        // the crate would break without asking for it.
        VariblesGlobal::SelectObject = "";
        closeMessage();
        tap(c.cover);
        EXPECT_EQ(message(), VariblesGlobalText::Text18) << c.cover << " wants the axe";
        EXPECT_NE(engine.find(c.cover), nullptr);

        VariblesGlobal::SelectObject = "Axe";
        tap(c.cover);
        run(2.0f);  // the pieces settle
        EXPECT_EQ(engine.find(c.cover), nullptr) << c.cover << " is broken";
        // Pieces may fall over it: from one side or another it can be seen and tapped.
        const glm::vec3 at = position(c.hidden);
        bool seen = false;
        for (const glm::vec3 side : {glm::vec3(1.4f, 0, 0), glm::vec3(-1.4f, 0, 0), glm::vec3(0, 0, 1.4f), glm::vec3(0, 0, -1.4f)}) {
            // The position is already in world coordinates, so this calls putPlayer directly and
            // not standAt. One clear view out of the four sides is enough.
            putPlayer(glm::vec3(at.x, 1.1f, at.z) + side);
            run(0.1f);
            seen = seen || firstOnTheWayTo(c.hidden) == &object(c.hidden);
        }
        EXPECT_TRUE(seen) << c.hidden << " can be seen and tapped now";
        // Back to the first spot, from which the next cover has to hide its thing.
        standAt(-8.0f, 1.1f, -5.0f);
    }
}

TEST_F(ChapterOneRoute, the_car_in_the_front_yard_lacks_its_front_wheels_and_the_workbench_puts_the_stun_gun_together) {
    EXPECT_EQ(engine.find("NormalCar1_FrontLeftWheel"), nullptr);
    EXPECT_EQ(engine.find("NormalCar1_FrontRightWheel"), nullptr);
    EXPECT_NE(engine.find("WheelRL"), nullptr);
    standAt(-2.0f, 1.1f, -3.8f);
    EXPECT_EQ(message(), VariblesGlobalText::Text14) << "the car's hint, on the way to it";
    // The hint's box has to go first, or message() could not tell it from the car's answer to the
    // tap.
    closeMessage();
    tap("ActionCar");
    EXPECT_EQ(message(), VariblesGlobalText::Text5);

    // The stun gun lies nowhere until both parts are on the bench.
    const float hiddenY = position("gm_Pistol").y;
    EXPECT_LT(hiddenY, -50.0f);
    standAt(18.0f, 1.1f, 12.3f);
    closeMessage();
    tap("warbench");
    EXPECT_EQ(message(), VariblesGlobalText::Text11);
    // Set by hand in place of collecting the two parts.
    VariblesGlobal::PartPistol = 2;
    tap("warbench");
    // The gun is in the scene from the start, far below the ground, and the bench lifts it by 100:
    // from a height of -99 it would come to 1.
    EXPECT_NEAR(position("gm_Pistol").y, hiddenY + 100.0f, 1e-3f) << "on the bench";
    EXPECT_LT(glm::distance(position("gm_Pistol"), position("warbench")), 1.5f);
}

TEST_F(ChapterOneRoute, the_kitchen_radio_plays_unheard_until_its_first_tap_earns_the_achievement) {
    standAt(15.0f, 1.1f, 6.0f);
    EXPECT_EQ(VariblesGlobal::Achievement4, 0);
    const auto* radio = object("RadioAchiv").getComponent<eng::AudioSource>();
    ASSERT_NE(radio, nullptr);
    EXPECT_FLOAT_EQ(radio->volume, 0.0f);
    tap("RadioAchiv");
    EXPECT_EQ(VariblesGlobal::Achievement4, 1);
    EXPECT_FLOAT_EQ(radio->volume, 1.0f) << "and plays aloud";
}

TEST_F(ChapterOneRoute, the_ladder_by_the_west_wall_carries_the_player_up_to_the_attic_window) {
    standAt(-1.4f, 1.1f, 9.69f);
    const glm::vec3 eye = position("CameraFPS");
    // Aims 1.5 above the ladder's origin, at a rung instead of its foot.
    const glm::vec3 rung = position("ladder") + glm::vec3(0.0f, 1.5f, 0.0f);
    auto hit = engine.subsystem<eng::PhysicsSystem>()->raycast(eye, glm::normalize(rung - eye), 5.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &object("ladder")) << "a tap on the screen meets the ladder itself";
    tap("ladder");
    ASSERT_NE(engine.find("CameraLaddern"), nullptr) << "the climb begins at the foot";
    // CameraLaddern exists only during the climb; five seconds must be enough to finish it, after
    // which the player stands near tp_ladder.
    run(5.0f);
    EXPECT_EQ(engine.find("CameraLaddern"), nullptr);
    EXPECT_LT(glm::distance(position("FPSController"), position("tp_ladder")), 1.0f) << "at the top";
}

TEST_F(ChapterOneRoute, the_yards_gateway_leads_onto_a_fenced_lane_and_off_the_ground_nowhere) {
    auto* physics = engine.subsystem<eng::PhysicsSystem>();
    const glm::vec3 lane = GameScenario::house(10.35f, 1.0f, -32.0f);
    struct Way {
        const char* what;
        glm::vec3 direction;
        float within;
    };
    // The rays reach 100 units, far past each limit, so a gap in a fence shows as no hit or as one
    // too far away. West and east together allow a lane of at most 65.5 units.
    for (const Way& w : {Way{"south, away from the house", {0, 0, -1}, 5.0f}, Way{"west along the lane", {-1, 0, 0}, 33.0f},
                         Way{"east along the lane", {1, 0, 0}, 32.5f}}) {
        auto hit = physics->raycast(lane, w.direction, 100.0f);
        ASSERT_TRUE(hit.has_value()) << w.what;
        EXPECT_LT(hit->distance, w.within) << w.what << " ends at a fence";
    }
    // The way in from the lane is the gateway.
    auto back = physics->raycast(lane, {0, 0, 1}, 30.0f);
    // Here the rule is turned round: no hit at all is fine, and a hit must be further off than 4.5
    // units.
    EXPECT_TRUE(!back || back->distance > 4.5f) << "the gateway stands open";
}

/// The first minute in the classic mode: the grandpa at his post in the main room (the granny
/// away, so that only his sight counts).
class ChapterOneStart : public test::PursuerScene {
protected:
    void SetUp() override {
        PursuerScene::SetUp();
        load("game", 1);
        keepOnly({"GrandPA"});
        run(0.5f);
    }
};

TEST_F(ChapterOneStart, the_grandpa_at_his_post_sees_nothing_of_the_cell_the_back_hall_and_the_stairs) {
    struct Place {
        const char* what;
        float x, y, z;
    };
    // Read after SetUp's half second, so it is the place he has settled at. Each stop below is
    // measured against it, which also catches a slow drift over several stops.
    const glm::vec3 post = position("GrandPA");
    for (const Place& p : {Place{"the cell, by its door to the main room", 6.9f, 1.1f, 11.0f},
                           Place{"the hall, out of the cell's door", 9.8f, 1.1f, 13.7f},
                           Place{"the hall's back, at the keypad", 11.9f, 1.1f, 13.4f},
                           Place{"the hall, at the foot of the stairs", 12.1f, 1.1f, 4.6f},
                           Place{"the back door", 10.35f, 1.1f, 16.6f}}) {
        putPlayer(GameScenario::house(p.x, p.y, p.z));
        run(0.5f);
        EXPECT_EQ(VariblesGlobal::PaSee, 0) << p.what;
        EXPECT_LT(glm::distance(position("GrandPA"), post), 0.5f) << "he stays at his post: " << p.what;
    }
    // In his room he sees the player at once.
    putPlayer(GameScenario::house(6.0f, 1.1f, 5.0f));
    // This shows that PaSee does change when he has a clear view; without it the zeros above could
    // come from a grandpa who never looks.
    run(0.3f);
    EXPECT_EQ(VariblesGlobal::PaSee, 1);
}

} // namespace
