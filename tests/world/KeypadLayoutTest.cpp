/*
 * Checks two things in the chapter-one scene: the order of the keypad's keys as the player sees
 * them, and the rescue of a player who has dropped out of the world.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "pursuers/PursuerScene.h"

namespace {

class HouseMends : public test::PursuerScene {};

TEST_F(HouseMends, the_keypad_reads_one_two_three_from_left_to_right_for_the_player_in_front_of_it) {
    load("game", 0);
    // The player types standing on the hall side of the lock, looking at its face.
    const glm::vec3 stand = position("CodeLock") + glm::vec3(-1.2f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(position("CodeLock") - stand);
    // With the player 1.2 towards -x, forward is (1, 0, 0) and right becomes (0, 0, -1). A key
    // further left therefore has the larger z and the smaller value of across.
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    auto across = [&](const char* key) { return glm::dot(position(key) - position("CodeLock"), right); };
    for (const char* row : {"123", "456", "789"}) {
        const std::string k = row;
        EXPECT_LT(across(("Key" + k.substr(0, 1)).c_str()), across(("Key" + k.substr(1, 1)).c_str())) << row;
        EXPECT_LT(across(("Key" + k.substr(1, 1)).c_str()), across(("Key" + k.substr(2, 1)).c_str())) << row;
    }
    EXPECT_GT(position("Key1").y, position("Key4").y) << "the first row on top";
}

TEST_F(HouseMends, a_player_fallen_below_the_world_is_put_back_at_the_spawn_point) {
    load("game", 0);
    putPlayer({-60.0f, -40.0f, -60.0f});
    run(0.1f);
    const glm::vec3 spawn = position("SpawnPoint");
    EXPECT_LT(glm::distance(position("FPSController"), spawn), 1.0f);
}

} // namespace
