/*
 * Moves the player or the grandpa into the trigger volumes of game2, steps frames and reads back
 * what changed. The results are mostly static members of VariblesGlobal and HumanPa, so a test
 * brings them to a known value before the entry it wants to observe. Pursuers that could interfere
 * are switched off through keepOnly, which also ends the opening flight and the pause.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/nav/NavigationSystem.h"
#include "platform/render/MeshRenderer.h"
#include "pursuers/HumanPa.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"

namespace {

class ChapterTwoTriggers : public test::PursuerScene {
protected:
    HumanPa& pa() { return script<HumanPa>("GrandPA"); }
    float standingY() { return position("FPSController").y; }
};

TEST_F(ChapterTwoTriggers, the_volumes_are_unseen) {
    load("game2");
    for (const char* name : {"game2PaTrigger", "AlarmZone", "BridgeFall"})
        EXPECT_FALSE(object(name).getComponent<eng::MeshRenderer>()->enabled()) << name;
}

TEST_F(ChapterTwoTriggers, the_grandpas_arrival_lets_the_dog_patrol_and_the_player_walking_through_changes_nothing) {
    load("game2", 0);
    keepOnly({"GrandPA"});
    putPlayer(position("game2PaTrigger"));
    run(0.5f);
    // He leaves the volume before the checks, so a flag still at 0 and a trigger still present
    // show that his passing neither set nor used it up.
    putPlayer({-32.0f, standingY(), -36.0f});
    EXPECT_EQ(VariblesGlobal::game2_PosGrandPA, 0);
    ASSERT_NE(engine.find("game2PaTrigger"), nullptr);

    ASSERT_TRUE(runUntil([] { return VariblesGlobal::game2_PosGrandPA == 1; }, 40.0f)) << "he walks to his post";
    engine.frame(kDt);
    EXPECT_EQ(engine.find("game2PaTrigger"), nullptr) << "it fires once";
}

TEST_F(ChapterTwoTriggers, the_alarm_zone_calls_the_grandpa_only_while_he_stands_at_his_post) {
    load("game2", 0);
    keepOnly({"GrandPA"});
    // Marks the grandpa as away from his post, so the entry below must leave his target alone.
    HumanPa::CameraPosition = false;
    putPlayer(position("AlarmZone"));
    run(0.2f);
    EXPECT_EQ(HumanPa::State2, 0);
    EXPECT_NE(HumanPa::PositionGo, position("FPSController"));

    putPlayer({-32.0f, standingY(), -36.0f});
    pa().TeleporteT(pa().DefaultPosition);
    run(0.5f);
    ASSERT_TRUE(HumanPa::CameraPosition);
    putPlayer(position("AlarmZone"));
    engine.frame(kDt);  // the zone fires in this frame's physics step ...
    // Zero is also the value before the alarm, so this alone cannot tell an accepted call from no
    // call; the changed target below does.
    EXPECT_EQ(HumanPa::State2, 0) << "... and he takes the call in the same frame";
    EXPECT_EQ(HumanPa::PositionGo, position("FPSController"));
    run(2.0f);
    EXPECT_FALSE(HumanPa::CameraPosition) << "he has left his post";

    // It fires again at every entry.
    putPlayer({-32.0f, standingY(), -36.0f});
    HumanPa::PositionGo = pa().DefaultPosition;
    pa().TeleporteT(pa().DefaultPosition);
    run(0.5f);
    // Three metres off the first entry point, so a target left over from the first call could not
    // match.
    putPlayer(position("AlarmZone") + glm::vec3(3.0f, 0.0f, 0.0f));
    engine.frame(kDt);
    EXPECT_EQ(HumanPa::PositionGo, position("FPSController"));
}

TEST_F(ChapterTwoTriggers, the_safe_hut_lies_outside_the_pursuers_walkable_ground) {
    load("game2", 0);
    auto* nav = engine.subsystem<eng::NavigationSystem>();
    ASSERT_NE(nav, nullptr);
    const glm::vec3 inside = position("SafeZone") - glm::vec3(0.0f, 1.0f, 0.0f);
    auto nearest = nav->nearestPoint(inside, 5.0f);
    ASSERT_TRUE(nearest);
    // The larger of the two axis offsets counts: offsets of 1.9 and 0.3 pass, while 1.5 and 1.5
    // fail although that point is about 2.1 m away.
    EXPECT_GT(std::max(std::fabs(nearest->x - inside.x), std::fabs(nearest->z - inside.z)), 1.8f)
        << "the nearest walkable point is outside the hut";
    EXPECT_TRUE(nav->nearestPoint(position("SafeZone") + glm::vec3(0.0f, -1.0f, 4.0f), 0.5f)) << "the yard is walkable";
}

TEST_F(ChapterTwoTriggers, a_fall_from_the_bridge_puts_the_player_back_at_the_spawn_point_without_a_death) {
    load("game2", 0);
    keepOnly({});
    putPlayer({0.0f, -4.0f, 35.0f});
    run(0.1f);
    EXPECT_LT(glm::distance(position("FPSController"), position("SpawnPoint")), 0.3f);
    EXPECT_EQ(VariblesGlobal::Death, 0);
}

} // namespace
