/*
 * Scripts walkTo and lookAt commands and checks where, when and facing which way the player ends
 * up. A script line marked "after":"walk" waits until the command has finished, and the times of
 * the lines behind it count from that moment, so a dump at 1.0 lands one second after the arrival.
 * The last test checks what a dump tells about the objects it names.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

const glm::vec3 kYard = test::GameScenario::house(-5.0f, 1.1f, -12.0f);

class WalkTo : public test::GameScenario {
protected:
    static std::string point(glm::vec3 p) { return "[" + num(p.x) + "," + num(p.y) + "," + num(p.z) + "]"; }
    float yaw(const std::string& label, const std::string& object) const {
        return at(label)["objects"][object]["rotation"][1].get<float>();
    }
};

TEST_F(WalkTo, walks_at_the_players_own_pace_to_the_point_and_the_next_line_waits_for_it) {
    const glm::vec3 goal = kYard + glm::vec3(6.0f, 0.0f, -4.0f);
    play(teleport(0.1f, kYard) + dump(0.4f, "start") + line(0.5f, "\"walkTo\":" + point(goal)) + dump(1.5f, "walking") +
         line(0.0f, "\"after\":\"walk\",\"dump\":\"arrived\"") + dump(1.0f, "later"));
    const float crossed = walked("start", "arrived");
    const glm::vec3 end = player("arrived");
    EXPECT_LT(std::hypot(end.x - goal.x, end.z - goal.z), 0.6f) << "it got there";
    EXPECT_GT(crossed, 6.0f);
    // The walk starts at 0.5 s and this dump is taken at 1.5 s, so the distance covers exactly one
    // second of walking.
    const float pace = walked("start", "walking") / 1.0f;
    EXPECT_GT(pace, 2.0f) << "walking, not standing";
    EXPECT_LT(pace, 6.0f) << "no jump";
    const double took = at("arrived")["t"].get<double>() - 0.5;
    EXPECT_NEAR(took, crossed / pace, 1.0) << "the same pace all the way";
    EXPECT_NEAR(at("later")["t"].get<double>() - at("arrived")["t"].get<double>(), 1.0, 0.03);
    EXPECT_NEAR(walked("arrived", "later"), 0.0f, 0.2f) << "it stops there";
}

TEST_F(WalkTo, a_walk_out_of_the_locked_cell_ends_where_the_player_stands_with_a_stuck_record) {
    play(dump(0.4f, "start") + line(0.5f, "\"walkTo\":" + point(kYard)) + line(0.0f, "\"after\":\"walk\",\"dump\":\"done\""));
    // Points into records, so it stays valid only while records is left unchanged. With several
    // stuck records the last one is kept.
    const json* stuck = nullptr;
    for (const json& r : records)
        if (r["label"] == "stuck") stuck = &r;
    ASSERT_NE(stuck, nullptr);
    EXPECT_EQ((*stuck)["target"].get<std::string>().front(), '[');
    EXPECT_LT(walked("start", "done"), 8.0f) << "it stayed inside";
    EXPECT_GT(glm::distance(player("done"), kYard), 3.0f);
}

TEST_F(WalkTo, look_at_turns_the_view_to_face_the_object) {
    play(line(0.0f, "\"set\":{\"Sensitivity\":1}") + teleport(0.1f, kYard) + line(0.3f, "\"lookAt\":" + point(kYard + glm::vec3(5.0f, 0.0f, 0.0f))) +
         line(0.0f, "\"after\":\"walk\",\"dump\":\"east\",\"objects\":[\"FPSController\"]") +
         line(0.1f, "\"lookAt\":" + point(kYard + glm::vec3(0.0f, 0.0f, -5.0f))) +
         line(0.0f, "\"after\":\"walk\",\"dump\":\"south\",\"objects\":[\"FPSController\"]"));
    // remainder brings the difference into -180 to 180, so a yaw of -180 counts as equal to 180
    // instead of being 360 degrees off.
    EXPECT_NEAR(std::remainder(yaw("east", "FPSController") - 90.0f, 360.0f), 0.0f, 1.0f);
    EXPECT_NEAR(std::remainder(yaw("south", "FPSController") - 180.0f, 360.0f), 0.0f, 1.0f);
    EXPECT_LT(at("east")["t"].get<double>(), 1.0) << "a turn, not a wait";
}

TEST_F(WalkTo, dumps_tell_rotation_count_text_and_fill) {
    // The last name matches no object on purpose: it must still get an entry, with a count of 0
    // and null values, so a script can tell absence from an error.
    play(dump(0.5f, "seen", "\"FPSController\",\"IcoSkullText\",\"GameTimeFill\",\"nobody\""));
    const json& o = at("seen")["objects"];
    EXPECT_EQ(o["FPSController"]["rotation"].size(), 3u);
    EXPECT_EQ(o["FPSController"]["count"], 1);
    EXPECT_TRUE(o["FPSController"]["text"].is_null());
    EXPECT_TRUE(o["IcoSkullText"]["text"].is_string());
    EXPECT_TRUE(o["GameTimeFill"]["fill"].is_number());
    EXPECT_EQ(o["nobody"]["count"], 0);
    EXPECT_TRUE(o["nobody"]["rotation"].is_null());
}

} // namespace
