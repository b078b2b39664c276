/*
 * Checks the granny's patrol in three scenes, her reaction to noises and stuns, her way out when
 * stuck, and her catch in heavy mode. Her target is the static HumanMa::PositionGo: tests write it
 * to send her somewhere and read it back through pointAt, which turns a coordinate into the name
 * of a patrol point.
 */
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/nav/NavAgent.h"
#include "pursuers/HumanMa.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"

namespace {

class Granny : public test::PursuerScene {
protected:
    HumanMa& ma() { return script<HumanMa>("GrandMA"); }
    /// The patrol point the granny's target is at, or "" when it is none of them.
    std::string pointAt(const glm::vec3& target, std::initializer_list<const char*> points) {
        for (const char* p : points)
            if (glm::distance(position(p), target) < 0.01f) return p;
        return "";
    }
};

const std::initializer_list<const char*> kHousePoints = {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge",
                                                        "sideTable_4"};
const std::initializer_list<const char*> kGroundsPoints = {"campfireStones", "treeStump1", "Stairs758", "treeStump2"};
const std::initializer_list<const char*> kVillagePoints = {"well", "woodpile", "gardenBench", "lampPost"};

// Copying an initializer_list copies no elements, so points refers to the arrays behind the
// constants above, which live as long as the program. The entry in first need not lead its list:
// Stairs758 is third among the grounds points.
struct Patrol {
    const char* scene;
    const char* first;
    std::initializer_list<const char*> points;
};

TEST_F(Granny, starts_at_her_scenes_first_point_and_patrols_its_points_after_each_search) {
    for (const Patrol& p : {Patrol{"game", "table45", kHousePoints}, Patrol{"game2", "Stairs758", kGroundsPoints},
                            Patrol{"game3", "well", kVillagePoints}}) {
        SCOPED_TRACE(p.scene);
        // The loop loads three scenes in one test, and without this reset the static target of one
        // scene would still be set when the next begins.
        eng::StaticRegistry::instance().resetAll();
        load(p.scene, 0);
        keepOnly({"GrandMA"});
        EXPECT_EQ(pointAt(HumanMa::PositionGo, p.points), p.first);

        ASSERT_TRUE(runUntil([&] { return ma().State == 1; }, 30.0f)) << "she walks there (doors or not) and searches";
        EXPECT_LE(glm::distance(position("GrandMA"), position(p.first)), 2.01f);
        ASSERT_TRUE(runUntil([&] { return ma().State == 0; }, 5.1f));
        EXPECT_NE(pointAt(HumanMa::PositionGo, p.points), "");

        std::set<std::string> drawn;
        for (int i = 0; i < 80; ++i) {
            ma().GeneratePosition();
            drawn.insert(pointAt(HumanMa::PositionGo, p.points));
        }
        // Equality works both ways: a point never drawn fails it, and so does an empty name from a
        // target outside the list.
        EXPECT_EQ(drawn, std::set<std::string>(p.points.begin(), p.points.end()));
    }
}

TEST_F(Granny, noises_reach_her_in_ghost_mode_and_a_stun_lasts_two_minutes) {
    load("game2", 0);
    keepOnly({"GrandMA"});
    stage("GrandMA", -5.0f, 8.0f);
    playerFrom("GrandMA", 1.0f, 0.0f);
    run(0.2f);
    EXPECT_EQ(VariblesGlobal::MaSee, 0);
    EXPECT_NE(ma().State, 3);

    ma().State = 0;
    HumanMa::PositionGo = {-5.0f, 0.0f, -8.0f};  // a cabinet's door, a broken barrel ...
    run(3.0f);
    // She was staged 16 m from this target along z, so being under 11 m means she covered about 5
    // m in the three seconds.
    EXPECT_LT(glm::distance(position("GrandMA"), HumanMa::PositionGo), 11.0f);

    engine.sendTriggerEnter(object("GrandMA"), bullet());
    EXPECT_EQ(ma().State, 2);
    // Exact, because no frame has run since the hit to count the timer down.
    EXPECT_FLOAT_EQ(ma().TimerDie, 120.0f);
}

TEST_F(Granny, stuck_for_more_than_six_seconds_she_draws_a_new_patrol_point) {
    load("game2", 0);
    keepOnly({"GrandMA"});
    // Deliberately no patrol point, so pointAt stays empty until she draws a new target herself.
    HumanMa::PositionGo = {-20.0f, 0.0f, -10.0f};
    run(0.5f);
    script<eng::NavAgent>("GrandMA").speed = 0.0f;
    run(5.8f);
    EXPECT_EQ(pointAt(HumanMa::PositionGo, kGroundsPoints), "") << "six seconds are not up yet";
    run(1.0f);
    EXPECT_NE(pointAt(HumanMa::PositionGo, kGroundsPoints), "");
}

TEST_F(Granny, in_heavy_mode_her_catch_asks_for_her_bad_ending) {
    load("game2", 2);
    keepOnly({"GrandMA"});
    stage("GrandMA", -5.0f, 8.0f);
    playerFrom("GrandMA", 1.5f, 0.0f);
    // Starts at the other value, so the 0 expected below has to be written by her catch.
    VariblesGlobal::BadEndNumber = 1;
    ASSERT_TRUE(runUntil([&] { return VariblesGlobal::Death == 1; }, 6.0f));
    EXPECT_EQ(VariblesGlobal::BadEndNumber, 0);
    EXPECT_EQ(engine.scene().name(), "badend");
}

} // namespace
