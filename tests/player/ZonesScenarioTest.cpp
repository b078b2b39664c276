#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

class Zones : public test::GameScenario {
protected:
    /// Whether the grandpa was called to the player: the alarm is still pending, or a grandpa
    /// in the scene has already taken it and walks to where the player stood.
    bool called(const std::string& label) const {
        const json& s = state(label);
        if (s["HumanPa.State2"] == 1) return true;
        return at(label)["objects"]["GrandPA"]["found"].get<bool>() &&
               glm::distance(vec(s["HumanPa.PositionGo"]), player(label)) < 0.5f;
    }
};

const std::string kSeen = "\"IcoCamera\",\"GrandPA\"";
const glm::vec3 kZone1 = test::GameScenario::house(11.05f, 1.1f, 1.7f);    // the hall at the front door
const glm::vec3 kZone2 = test::GameScenario::house(10.35f, 1.0f, -25.0f);  // the gate

TEST_F(Zones, the_hall_camera_is_silent_once_its_cable_is_cut_and_the_gate_camera_still_calls) {
    play(line(0.0f, "\"set\":{\"Camera01\":1,\"HumanPa.CameraPosition\":true}") + teleport(0.5f, kZone1) +
         dump(1.0f, "hall", kSeen) + teleport(1.5f, kZone2) + dump(1.6f, "gate", kSeen));
    EXPECT_FALSE(active("hall", "IcoCamera"));
    EXPECT_FALSE(called("hall"));
    EXPECT_TRUE(active("gate", "IcoCamera"));
    EXPECT_TRUE(called("gate"));
}

TEST_F(Zones, a_second_entry_calls_the_grandpa_again_while_he_is_still_at_his_post) {
    const glm::vec3 elsewhere = kZone1 + glm::vec3(1.2f, 0.0f, 0.0f);
    play(line(0.0f, "\"set\":{\"HumanPa.CameraPosition\":true}") + teleport(0.5f, kZone1) + dump(0.52f, "first", kSeen) +
         teleport(0.56f, kZone2 + glm::vec3(0.0f, 0.0f, -6.0f)) + line(0.58f, "\"set\":{\"HumanPa.State2\":0}") +
         teleport(0.62f, elsewhere) + dump(0.66f, "again", kSeen));
    EXPECT_TRUE(active("first", "IcoCamera"));
    EXPECT_TRUE(called("first"));
    EXPECT_TRUE(called("again"));
    EXPECT_LT(glm::distance(player("again"), elsewhere), 0.2f);
}

TEST_F(Zones, a_zone_stays_silent_while_the_grandpa_is_away_from_his_post) {
    // An alarm sends him from his post to the player in the cell; meanwhile the player is at the gate.
    play(line(0.0f, "\"set\":{\"HumanPa.CameraPosition\":false}") + line(0.5f, "\"set\":{\"HumanPa.State2\":1}") +
         teleport(2.5f, kZone2) + dump(2.6f, "gate", kSeen));
    EXPECT_EQ(state("gate")["HumanPa.CameraPosition"], false);
    EXPECT_FALSE(active("gate", "IcoCamera"));
    EXPECT_FALSE(called("gate"));
}

} // namespace
