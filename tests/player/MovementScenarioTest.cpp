/*
 * Builds a timed script of player input and state changes as text, has play run it, and then
 * measures movement from the labelled dumps the script took. Helpers such as player, position and
 * state look a record up by its label, so the checks come after play, and a position needs its
 * object named in that dump. Script pieces are joined as strings in any handy order, since the
 * time each one carries places it.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

class Movement : public test::GameScenario {
protected:
    /// Yaw of the view in degrees (0 along +z, 90 along +x), read from the drop point in front.
    float yaw(const std::string& label) const {
        glm::vec3 d = position(label, "FPSimpulse") - player(label);
        // atan2 gives -180 to 180 degrees. Adding 360 before fmod turns -90 into 270 and brings 90
        // back from 450, so the checks can compare plain positive angles.
        return std::fmod(glm::degrees(std::atan2(d.x, d.z)) + 360.0f, 360.0f);
    }
};

// The open front yard, far from walls: the player faces east (+x) from the spawn's turn.
const glm::vec3 kYard = test::GameScenario::house(-5.0f, 1.1f, -12.0f);

TEST_F(Movement, walks_at_four_two_six_and_three_units_a_second_and_no_faster_diagonally) {
    std::string s = teleport(0.1f, kYard);
    struct Leg {
        const char* name;
        float start;
        const char* stick;
    };
    const Leg legs[] = {{"stand", 0.5f, "[0,1]"},        {"standDiagonal", 2.0f, "[1,1]"},
                        {"crouch", 4.0f, "[0,1]"},       {"crouchDrink", 6.0f, "[0,1]"},
                        {"standDrink", 8.5f, "[0,1]"},   {"drinkDiagonal", 10.0f, "[1,1]"}};
    // The stick is held for exactly one second and the second dump comes 0.3 s after release, so
    // the distance between the two dumps is also the speed in units a second.
    for (const Leg& leg : legs) {
        s += dump(leg.start, std::string(leg.name) + "0");
        s += line(leg.start, std::string("\"joystick\":") + leg.stick + ",\"for\":1");
        s += dump(leg.start + 1.3f, std::string(leg.name) + "1");
    }
    // Appended last, these three changes still happen between the legs: crouching at 3.5 s follows
    // the standDiagonal dump at 3.3 s and leaves half a second before the crouch leg. Moving a leg
    // across one of them changes the state it measures.
    s += line(3.5f, "\"click\":\"IcoDown\"");
    s += line(5.5f, "\"set\":{\"BankaEnergyTime\":60}");
    s += line(7.5f, "\"click\":\"IcoUp\"");
    play(s);

    const struct {
        const char* leg;
        float speed;
    } expected[] = {{"stand", 4}, {"standDiagonal", 4}, {"crouch", 2}, {"crouchDrink", 3}, {"standDrink", 6},
                    {"drinkDiagonal", 6}};
    // A stick of [1,1] has length 1.41. Taken as it is, it would carry the player 5.66 units
    // instead of 4, far outside the 0.1 allowed.
    for (const auto& e : expected)
        EXPECT_NEAR(walked(std::string(e.leg) + "0", std::string(e.leg) + "1"), e.speed, 0.1f) << e.leg;
    glm::vec3 straight = player("stand1") - player("stand0");
    EXPECT_NEAR(straight.z, 0.0f, 0.02f) << "forward is where the view looks";
    glm::vec3 diagonal = player("standDiagonal1") - player("standDiagonal0");
    EXPECT_NEAR(diagonal.x, -diagonal.z, 0.05f) << "forward and right at once";
}

struct LookCase {
    float sensitivity;
    float drag;
    bool lookOn;
    float turn;
};

class LookCases : public Movement, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookCases, turn_the_view_by_the_sensitivity_times_the_drag_only_while_look_is_on) {
    const LookCase& c = GetParam();
    play(line(0.0f, "\"set\":{\"Sensitivity\":" + num(c.sensitivity) + ",\"MouseLookControll\":" +
                        (c.lookOn ? "true" : "false") + "}") +
         teleport(0.1f, kYard) + dump(0.3f, "before", "\"FPSimpulse\"") + line(0.5f, "\"drag\":[" + num(c.drag) + ",0]") +
         dump(0.8f, "after", "\"FPSimpulse\""));
    EXPECT_NEAR(yaw("before"), 90.0f, 0.1f);
    EXPECT_NEAR(yaw("after"), 90.0f + c.turn, 0.1f);
}

// The first two cases reach the same 90 degrees from opposite ends, 0.05 times 1800 and 3 times
// 30. The last would turn 80 degrees if the look switch were ignored.
INSTANTIATE_TEST_SUITE_P(Drags, LookCases,
                         ::testing::Values(LookCase{0.05f, 1800.0f, true, 90.0f}, LookCase{3.0f, 30.0f, true, 90.0f},
                                           LookCase{3.0f, -10.0f, true, -30.0f},
                                           LookCase{0.4f, 200.0f, false, 0.0f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Movement, looking_up_stops_at_straight_up) {
    // The muzzle hangs below and in front of the view: its elevation is the view's pitch plus a constant.
    auto elevation = [this](const std::string& label) {
        // The x offset can stand for the whole horizontal distance because the player faces +x
        // here; another facing would need z as well.
        glm::vec3 d = position(label, "BulletPos") - position(label, "FirstPersonCharacter");
        return glm::degrees(std::atan2(d.y, d.x));
    };
    // At Sensitivity 1 the drags ask for 60 degrees and then 150 more, so the last dump is taken
    // far past the stop, not just at it.
    play(line(0.0f, "\"set\":{\"Sensitivity\":1}") + teleport(0.1f, kYard) +
         dump(0.3f, "level", "\"BulletPos\",\"FirstPersonCharacter\"") + line(0.5f, "\"drag\":[0,60]") +
         dump(0.7f, "up", "\"BulletPos\",\"FirstPersonCharacter\"") + line(0.9f, "\"drag\":[0,50]") + line(0.95f, "\"drag\":[0,50]") +
         line(1.0f, "\"drag\":[0,50]") +
         dump(1.1f, "top", "\"BulletPos\",\"FirstPersonCharacter\""));
    EXPECT_NEAR(elevation("up") - elevation("level"), 60.0f, 0.2f);
    EXPECT_NEAR(elevation("top") - elevation("level"), 90.0f, 0.2f);
}

TEST_F(Movement, hidden_in_a_cabinet_the_joystick_does_nothing_but_the_view_still_turns) {
    // The push and the drag both fall between the hidden and pushed dumps, so one pair of records
    // shows the feet held and the view free.
    play(line(0.0f, "\"set\":{\"Sensitivity\":1}") + teleport(0.1f, house(6.5f, 1.1f, 16.9f)) +
         line(0.5f, "\"tap\":\"CabinetCell\"") + dump(1.0f, "hidden", "\"icoShowMe\",\"FPSimpulse\"") +
         line(1.0f, "\"joystick\":[0,1],\"for\":1") + line(1.5f, "\"drag\":[45,0]") +
         dump(2.2f, "pushed", "\"icoShowMe\",\"FPSimpulse\"") + line(2.5f, "\"click\":\"icoShowMe\"") +
         dump(2.8f, "out", "\"icoShowMe\"") + line(3.0f, "\"joystick\":[0,1],\"for\":0.5") + dump(3.8f, "walked"));
    EXPECT_EQ(state("hidden")["PlayerHide"], 1);
    EXPECT_TRUE(active("hidden", "icoShowMe"));
    EXPECT_NEAR(walked("hidden", "pushed"), 0.0f, 1e-4f);
    EXPECT_NEAR(yaw("pushed"), 135.0f, 0.1f);
    EXPECT_EQ(state("out")["PlayerHide"], 0);
    EXPECT_FALSE(active("out", "icoShowMe"));
    EXPECT_NEAR(walked("out", "walked"), 2.0f, 0.1f);
}

TEST_F(Movement, a_player_in_the_old_folks_sight_cannot_hide) {
    play(teleport(0.1f, house(6.5f, 1.1f, 16.9f)) + line(0.4f, "\"set\":{\"MaSee\":1}") +
         line(0.5f, "\"tap\":\"CabinetCell\"") + dump(0.8f, "seen", "\"icoShowMe\",\"infobox\""));
    EXPECT_EQ(state("seen")["PlayerHide"], 0);
    EXPECT_FALSE(active("seen", "icoShowMe"));
    EXPECT_TRUE(active("seen", "infobox"));
    EXPECT_EQ(state("seen")["infoboxText"], at("seen")["texts"]["Text4"]);
}

TEST_F(Movement, crouching_lowers_the_body_lifts_the_drop_point_and_swaps_the_buttons) {
    const std::string seen = "\"IcoUp\",\"IcoDown\",\"FPSimpulse\"";
    play(teleport(0.1f, kYard) + dump(0.4f, "standing", seen) + line(0.5f, "\"click\":\"IcoDown\"") +
         dump(1.5f, "crouching", seen) + line(2.0f, "\"click\":\"IcoUp\"") + dump(3.5f, "up", seen));
    // Measured from the player's own height, so the sinking of the body does not mix into the rise
    // of the drop point.
    auto dropHeight = [this](const std::string& label) { return position(label, "FPSimpulse").y - player(label).y; };

    EXPECT_EQ(state("standing")["PositionUP"], true);
    EXPECT_EQ(state("crouching")["PositionUP"], false);
    EXPECT_TRUE(active("crouching", "IcoUp"));
    EXPECT_FALSE(active("crouching", "IcoDown"));
    EXPECT_NEAR(dropHeight("crouching") - dropHeight("standing"), 0.7f, 1e-3f);
    EXPECT_LT(player("crouching").y, player("standing").y - 0.4f);

    EXPECT_EQ(state("up")["PositionUP"], true);
    EXPECT_FALSE(active("up", "IcoUp"));
    EXPECT_TRUE(active("up", "IcoDown"));
    EXPECT_NEAR(dropHeight("up"), dropHeight("standing"), 1e-3f);
    EXPECT_NEAR(player("up").y, player("standing").y, 0.02f);
}

TEST_F(Movement, crawling_through_the_duct_hides_the_crouch_buttons_and_a_standing_player_does_not_fit) {
    // The duct runs north from the kitchen into the storage room at X 18.5, Z 7.7 to 10.3.
    const std::string seen = "\"icoDownUp\"";
    // From yaw 90 the drag of -90 turns the view to +z. Standing, 1.5 s would cover 6 units and
    // clear the duct, so ending short of Z 7.7 means the way was blocked. Crouched, 1 s covers 2
    // units and ends inside, and 1.5 s more covers 3 and comes out.
    play(line(0.0f, "\"set\":{\"Sensitivity\":1}") + teleport(0.1f, house(18.5f, 1.1f, 6.8f)) +
         line(0.3f, "\"drag\":[-90,0]") + line(0.5f, "\"joystick\":[0,1],\"for\":1.5") + dump(2.3f, "standing") +
         line(2.5f, "\"click\":\"IcoDown\"") + line(3.5f, "\"joystick\":[0,1],\"for\":1") +
         dump(4.6f, "inside", seen) + line(4.6f, "\"joystick\":[0,1],\"for\":1.5") + dump(6.4f, "through", seen));
    EXPECT_LT(player("standing").z, house(0, 0, 7.7f).z) << "the duct is too low to walk in";
    EXPECT_EQ(state("inside")["tCanvasUpDown"], 1);
    EXPECT_FALSE(active("inside", "icoDownUp"));
    EXPECT_GT(player("through").z, house(0, 0, 10.4f).z);
    EXPECT_EQ(state("through")["tCanvasUpDown"], 0);
    EXPECT_TRUE(active("through", "icoDownUp"));
}

} // namespace
