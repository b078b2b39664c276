/*
 * Drives the dog through chapter two and checks how it picks targets, remembers the player, eats
 * and catches. A test sets the statics, the door's lock and the positions, then either calls
 * GeneratePosition directly or steps frames, and reads the dog's State, its agent's speed and the
 * shared flags. Time limits are tested from both sides, with one run that ends just before the
 * limit and a second that passes it.
 */
#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/nav/NavAgent.h"
#include "pursuers/DogGrandpa.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Door.h"

namespace {

class Dog : public test::PursuerScene {
protected:
    DogGrandpa& dog() { return script<DogGrandpa>("DogGrandPa"); }
    eng::NavAgent& agent() { return script<eng::NavAgent>("DogGrandPa"); }
    Door& darkDoor() { return script<Door>("doorKeyDark"); }
    void chapterTwo(int mode = 1) {
        load("game2", mode);
        keepOnly({"DogGrandPa"});
        VariblesGlobal::game2_meatCoor = position("gm_meat");
    }
    // Compares exactly, so it recognises only a target copied unchanged from one of the four
    // points. Anything else gives -1, which then lands in the drawn set and makes the set
    // comparisons fail.
    int patrolPoint(const glm::vec3& target) {
        const glm::vec3 points[] = {dog().DogPos0, dog().DogPos1, dog().DogPos2, dog().DogPos3};
        for (int i = 0; i < 4; ++i)
            if (target == points[i]) return i;
        return -1;
    }
    // Collects the distinct results of 60 random draws. If four points were equally likely, a
    // given one would be missing with a chance of 0.75 to the 60th, about 3 in 100 million, so a
    // full set can be expected each time.
    std::set<int> drawnTargets() {
        std::set<int> drawn;
        for (int i = 0; i < 60; ++i) {
            dog().GeneratePosition();
            drawn.insert(patrolPoint(DogGrandpa::PositionGo));
        }
        return drawn;
    }
};

TEST_F(Dog, trails_the_grandpa_until_he_has_arrived_then_patrols_two_points_behind_the_locked_door) {
    chapterTwo();
    dog().GeneratePosition();
    EXPECT_EQ(DogGrandpa::PositionGo, position("GrandPA")) << "he is still on his way";

    VariblesGlobal::game2_PosGrandPA = 1;
    ASSERT_TRUE(darkDoor().Lock);
    EXPECT_EQ(drawnTargets(), (std::set<int>{0, 1}));
    darkDoor().Lock = false;
    EXPECT_EQ(drawnTargets(), (std::set<int>{0, 1, 2, 3}));

    // Locked again, so that plain patrolling would give only points 0 and 1; reaching 2 or 3 must
    // then come from the selected item.
    darkDoor().Lock = true;
    VariblesGlobal::SelectObject = "canoePaddle";
    EXPECT_EQ(drawnTargets(), std::set<int>{2}) << "the paddle draws it to the water";
    VariblesGlobal::SelectObject = "Wood";
    EXPECT_EQ(drawnTargets(), std::set<int>{3});
}

TEST_F(Dog, seeing_the_player_runs_fast_and_remembers_him_for_four_seconds) {
    chapterTwo();
    stage("DogGrandPa", -5.0f, 25.0f);
    playerFrom("DogGrandPa", 30.0f, 180.0f);
    engine.frame(kDt);
    ASSERT_EQ(VariblesGlobal::DogSee, 1);
    EXPECT_FLOAT_EQ(agent().speed, 9.0f);
    VariblesGlobal::PlayerHide = 1;  // he hides: the dog is not fooled
    // About 57 m from where the dog was staged, and hidden as well, so DogSee staying at 1 comes
    // from memory and not from a new sighting.
    putPlayer({-20.0f, position("FPSController").y, -30.0f});
    run(3.9f);
    EXPECT_EQ(VariblesGlobal::DogSee, 1);
    run(0.2f);
    EXPECT_EQ(VariblesGlobal::DogSee, 0);
    EXPECT_LT(glm::distance(DogGrandpa::PositionGo, position("FPSController")), 0.01f);
}

TEST_F(Dog, eats_meat_lying_within_seven_metres_for_a_minute_then_the_meat_goes_back) {
    chapterTwo();
    VariblesGlobal::game2_PosGrandPA = 1;
    stage("DogGrandPa", -30.0f, -20.0f);
    const glm::vec3 meatHome = position("gm_meat");
    object("gm_meat").transform().setPosition(position("DogGrandPa") + glm::vec3(7.5f, 0.0f, 0.0f));
    engine.frame(kDt);
    EXPECT_NE(dog().State, 5) << "7.5 m is too far to smell";
    // Measured afresh from the dog, which may have moved during the frame before.
    object("gm_meat").transform().setPosition(position("DogGrandPa") + glm::vec3(6.9f, 0.0f, 0.0f));
    engine.frame(kDt);
    ASSERT_EQ(dog().State, 5);
    EXPECT_FLOAT_EQ(agent().speed, 3.0f);
    EXPECT_EQ(engine.find("infobox"), nullptr) << "the player is far away";

    run(10.0f);
    EXPECT_LT(glm::distance(position("DogGrandPa"), position("gm_meat")), 2.0f) << "it went to the meat";
    // Brings the meal to 55 seconds; the wait of up to 6 more then brackets its end at around 60.
    run(45.0f);
    EXPECT_EQ(dog().State, 5);
    ASSERT_TRUE(runUntil([&] { return dog().State != 5; }, 6.0f));
    EXPECT_EQ(position("gm_meat"), meatHome);
    EXPECT_FLOAT_EQ(agent().speed, 9.0f);
}

TEST_F(Dog, a_player_near_the_eating_dog_is_told_so_and_a_stun_at_the_meat_restarts_the_meal) {
    chapterTwo();
    EXPECT_EQ(engine.find("infobox"), nullptr);
    putPlayer({-30.0f, position("FPSController").y, -12.0f});
    run(0.5f);
    stage("DogGrandPa", -30.0f, -20.0f, 180.0f);  // looking away from him
    object("gm_meat").transform().setPosition(position("DogGrandPa") + glm::vec3(1.0f, 0.0f, 0.0f));
    engine.frame(kDt);
    ASSERT_EQ(dog().State, 5);
    EXPECT_NE(engine.find("infobox"), nullptr);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text51);
    putPlayer({-32.0f, position("FPSController").y, -36.0f});
    run(20.0f);
    ASSERT_EQ(dog().State, 5);
    engine.sendTriggerEnter(object("DogGrandPa"), bullet());
    EXPECT_EQ(dog().State, 2);
    // The meat still lies within reach, so one frame is enough to turn the stun back into eating.
    engine.frame(kDt);
    EXPECT_EQ(dog().State, 5);
    // Twenty seconds of the first meal had passed, so a timer that merely went on would read about
    // 40. The tolerance covers the frame just run.
    EXPECT_NEAR(dog().TimerEat, 60.0f, 0.05f);
}

TEST_F(Dog, a_catch_behind_the_locked_door_starts_chapter_two_over) {
    chapterTwo();
    int loads = 0;
    // Registered after the first load, so the counter sees only the reload that the catch causes.
    engine.onSceneLoaded([&](eng::Scene&) { ++loads; });
    stage("DogGrandPa", -5.0f, 8.0f);
    playerFrom("DogGrandPa", 1.5f, 0.0f);
    engine.frame(kDt);
    ASSERT_EQ(dog().State, 3);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1) << "the dog's bite shows the blood at once";
    ASSERT_TRUE(runUntil([&] { return loads == 1; }, 6.0f));
    // The name was game2 before the catch too; it is the load counter that proves the restart.
    EXPECT_EQ(engine.scene().name(), "game2");
    EXPECT_EQ(VariblesGlobal::Death, 1);
}

TEST_F(Dog, with_the_dark_door_open_a_catch_only_sends_the_player_back_to_the_spawn_point) {
    chapterTwo();
    const glm::vec3 dogHome = dog().HumanMaPos;
    darkDoor().Lock = false;
    stage("DogGrandPa", -5.0f, 8.0f);
    playerFrom("DogGrandPa", 1.5f, 0.0f);
    VariblesGlobal::SelectObject = "meat";
    ASSERT_TRUE(runUntil([&] { return dog().State == 4; }, 1.6f));
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    ASSERT_TRUE(runUntil([&] { return VariblesGlobal::Death == 1; }, 4.1f));
    EXPECT_EQ(dog().State, 1);
    EXPECT_LT(glm::distance(position("FPSController"), position("SpawnPoint")), 0.01f);
    EXPECT_LT(glm::distance(position("DogGrandPa"), dogHome), 0.5f);
}

} // namespace
