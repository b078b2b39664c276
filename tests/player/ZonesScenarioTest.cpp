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

TEST_F(Zones, a_second_entry_calls_the_grandpa_again) {
    play(line(0.0f, "\"set\":{\"HumanPa.CameraPosition\":true}") + teleport(0.5f, kZone1) + dump(0.6f, "first", kSeen) +
         teleport(1.0f, kZone2) + line(1.05f, "\"set\":{\"HumanPa.State2\":0}") + teleport(1.1f, kZone1) +
         dump(1.2f, "again", kSeen));
    EXPECT_TRUE(active("first", "IcoCamera"));
    EXPECT_TRUE(called("first"));
    EXPECT_TRUE(called("again"));
}

TEST_F(Zones, a_zone_stays_silent_while_the_grandpa_is_away_from_his_post) {
    play(line(0.0f, "\"set\":{\"HumanPa.CameraPosition\":false}") + teleport(0.5f, kZone2) + dump(0.6f, "gate", kSeen));
    EXPECT_FALSE(active("gate", "IcoCamera"));
    EXPECT_FALSE(called("gate"));
}

} // namespace
