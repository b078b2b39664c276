/*
 * Follows the grandpa through a catch, an alarm, a stun and getting stuck, mostly in chapter two.
 * Tests usually begin with atHisPost, then stage him and the player or write his State, State2 or
 * PositionGo, and step frames. A catch runs through State 3 for the attack and State 4 after the
 * blow, and outside heavy mode returns to State 0 with the player respawned. Places needed later
 * are saved first, since the respawn moves both of them.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/nav/NavAgent.h"
#include "platform/ui/Text.h"
#include "pursuers/HumanPa.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"

namespace {

class Grandpa : public test::PursuerScene {
protected:
    HumanPa& pa() { return script<HumanPa>("GrandPA"); }
    /// Chapter two with only the grandpa, standing at his post.
    void atHisPost(int mode = 1) {
        load("game2", mode);
        keepOnly({"GrandPA"});
        pa().TeleporteT(pa().DefaultPosition);
        // Half a second of play at the post also lets HumanPa::CameraPosition become true, which
        // the alarm test requires before it calls him.
        run(0.5f);
    }
    float toPost() { return glm::distance(position("GrandPA"), pa().DefaultPosition); }
};

TEST_F(Grandpa, catches_knocks_down_and_respawns_the_player_then_walks_to_the_place_of_the_catch) {
    atHisPost();
    stage("GrandPA", -5.0f, 8.0f);
    playerFrom("GrandPA", 1.5f, 0.0f);
    // Taken before the first frame, because the player is later moved to the spawn point and this
    // place would be lost.
    const glm::vec3 caughtAt = position("FPSController");
    VariblesGlobal::SelectObject = "KeyRed";
    engine.frame(kDt);
    ASSERT_EQ(pa().State, 3);
    eng::GameObject& camera = *pa().CameraGrandPA.camera;
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_EQ(VariblesGlobal::PlayerHide, 1);

    // The blow, one second in: the hand empties, blood shows, the view is kicked over.
    ASSERT_TRUE(runUntil([&] { return pa().State == 4; }, 1.1f));
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
    EXPECT_FALSE(camera.getComponent<eng::Rigidbody>()->isKinematic);
    run(0.5f);
    // The camera hangs loose only once its body is no longer kinematic; its distance from the
    // stored rest position shows that physics really moves it.
    EXPECT_GT(glm::distance(camera.transform().localPosition, pa().CameraGrandPA.pos), 0.2f) << "the view falls";

    // Four seconds later he wakes at the spawn point, one death more on the skull counter.
    ASSERT_TRUE(runUntil([&] { return pa().State == 0; }, 4.0f));
    EXPECT_LT(glm::distance(position("FPSController"), position("SpawnPoint")), 0.01f);
    EXPECT_EQ(VariblesGlobal::Death, 1);
    EXPECT_EQ(object("IcoSkullText").getComponent<eng::ui::Text>()->text, "1");
    EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
    EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
    EXPECT_FALSE(camera.activeSelf());
    EXPECT_TRUE(camera.getComponent<eng::Rigidbody>()->isKinematic);
    // Compared exactly: the view must be set back to its stored position, not just come to rest
    // near it.
    EXPECT_EQ(camera.transform().localPosition, pa().CameraGrandPA.pos);
    EXPECT_LT(toPost(), 0.5f) << "he is back at his post";

    // ... and then he goes to where the catch was.
    EXPECT_LT(glm::distance(HumanPa::PositionGo, caughtAt), 0.5f);
    const float before = glm::distance(position("GrandPA"), caughtAt);
    run(4.0f);
    EXPECT_LT(glm::distance(position("GrandPA"), caughtAt), before - 5.0f);
}

TEST_F(Grandpa, in_chapter_one_the_held_item_falls_where_the_player_is_caught_and_he_wakes_in_his_cell) {
    load("game");
    keepOnly({"GrandPA"});
    VariblesGlobal::SelectObject = "Crowbar";  // as the crowbar's pick-up does
    object("gm_crowbar").setActive(false);
    run(0.2f);
    const glm::vec3 post = pa().DefaultPosition;
    // Yaw 90 faces him along +x, and playerFrom adds its angle to that facing, so the player ends
    // up 1.6 m from the post in +x at the same z.
    stage("GrandPA", post.x, post.z, 90.0f);
    playerFrom("GrandPA", 1.6f, 0.0f);
    const glm::vec3 caughtAt = position("FPSController");
    ASSERT_TRUE(runUntil([&] { return pa().State == 4; }, 1.2f));
    run(0.1f);
    ASSERT_TRUE(object("gm_crowbar").activeSelf());
    EXPECT_LT(glm::distance(position("gm_crowbar"), caughtAt), 2.0f);
    ASSERT_TRUE(runUntil([&] { return pa().State == 0; }, 4.0f));
    EXPECT_LT(glm::distance(position("FPSController"), position("SpawnPoint")), 0.01f);
    EXPECT_EQ(VariblesGlobal::Death, 1);
    EXPECT_LT(toPost(), 0.5f);
    EXPECT_LT(glm::distance(HumanPa::PositionGo, caughtAt), 0.5f) << "and he will look there";
}

TEST_F(Grandpa, in_heavy_mode_a_catch_ends_the_game_in_the_bad_ending) {
    atHisPost(2);
    stage("GrandPA", -5.0f, 8.0f);
    playerFrom("GrandPA", 1.5f, 0.0f);
    ASSERT_TRUE(runUntil([&] { return VariblesGlobal::Death == 1; }, 6.0f));
    // The granny's catch leaves 0 here, so the number tells whose ending is asked for.
    EXPECT_EQ(VariblesGlobal::BadEndNumber, 1);
    engine.frame(kDt);
    EXPECT_EQ(engine.scene().name(), "badend");
}

TEST_F(Grandpa, in_ghost_mode_an_alarm_still_sends_him_to_the_player_and_home_again) {
    atHisPost(0);
    putPlayer({0.0f, position("FPSController").y, -10.0f});
    const glm::vec3 alarmAt = position("FPSController");
    ASSERT_TRUE(HumanPa::CameraPosition);
    // Raises the alarm by hand, as a request that he takes and clears back to 0 within the next
    // frame.
    HumanPa::State2 = 1;
    engine.frame(kDt);
    EXPECT_EQ(HumanPa::State2, 0);
    EXPECT_LT(glm::distance(HumanPa::PositionGo, alarmAt), 0.01f);

    bool searched = false, sawOrCaught = false;
    float closest = 1e9f;
    // Runs for at most 60 simulated seconds and stops early once he has searched and is back. The
    // searched condition is essential: he starts at his post, so without it the loop could end
    // before he has gone anywhere.
    for (int i = 0; i < 60 / kDt && !(searched && pa().State == 0 && toPost() < 1.0f); ++i) {
        engine.frame(kDt);
        searched = searched || pa().State == 1;
        // Latched on each frame, since a sighting or catch that came and went would not show in
        // the state at the end.
        sawOrCaught = sawOrCaught || VariblesGlobal::PaSee == 1 || pa().State == 3;
        closest = std::min(closest, glm::distance(position("GrandPA"), alarmAt));
    }
    EXPECT_FALSE(sawOrCaught);
    EXPECT_TRUE(searched);
    EXPECT_LT(closest, 2.5f) << "he went up to the player";
    EXPECT_LT(toPost(), 1.0f);
    engine.frame(kDt);
    EXPECT_TRUE(HumanPa::CameraPosition) << "at his post again, alarms can call him";
}

TEST_F(Grandpa, ignores_a_stun_during_an_attack_and_restarts_it_during_a_stun) {
    atHisPost();
    // State is written directly and the hit sent with no frame between, so the hit meets exactly
    // this state.
    pa().State = 3;
    engine.sendTriggerEnter(object("GrandPA"), bullet());
    EXPECT_EQ(pa().State, 3);

    pa().State = 0;
    engine.sendTriggerEnter(object("GrandPA"), bullet());
    EXPECT_EQ(pa().State, 2);
    const glm::vec3 stunnedAt = position("GrandPA");
    run(10.0f);
    // A stun starts at 200 seconds, so 10 seconds of play leave 190; the second hit below must
    // lift it back to the full 200.
    EXPECT_NEAR(pa().TimerDie, 190.0f, 0.05f);
    EXPECT_LT(glm::distance(position("GrandPA"), stunnedAt), 0.01f) << "he lies where he fell";
    engine.sendTriggerEnter(object("GrandPA"), bullet());
    EXPECT_FLOAT_EQ(pa().TimerDie, 200.0f);

    // Carries no bullet tag, unlike the object made by bullet().
    eng::GameObject& other = engine.createObject("stone");
    pa().State = 0;
    engine.sendTriggerEnter(object("GrandPA"), other);
    EXPECT_EQ(pa().State, 0) << "only a stun-gun charge stuns";
}

TEST_F(Grandpa, stuck_for_more_than_six_seconds_away_from_his_post_he_goes_home) {
    atHisPost(0);
    HumanPa::PositionGo = {-20.0f, 0.0f, -10.0f};
    run(1.0f);
    script<eng::NavAgent>("GrandPA").speed = 0.0f;  // wedged
    // Five and a half seconds at zero speed stay under the limit of six; the further second makes
    // 6.5 and passes it.
    run(5.5f);
    EXPECT_NE(HumanPa::PositionGo, pa().DefaultPosition);
    run(1.0f);
    EXPECT_EQ(HumanPa::PositionGo, pa().DefaultPosition);
}

} // namespace
