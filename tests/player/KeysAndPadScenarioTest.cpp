// Chapter one played with the keyboard and the gamepad only: the hand, the action icons, the
// settings, hiding and the look, each through a scenario's key, button and stick lines.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

using test::GameScenario;

class KeysAndPad : public GameScenario {
protected:
    std::string text(const std::string& label, const std::string& object) const {
        const json& t = entry(label, object)["text"];
        return t.is_string() ? t.get<std::string>() : "";
    }
    std::string held(const std::string& label) const { return state(label)["SelectObject"].get<std::string>(); }
    /// Yaw of the body in degrees, from the drop point in front of the player.
    float yaw(const std::string& label) const {
        const glm::vec3 d = position(label, "FPSimpulse") - player(label);
        return glm::degrees(std::atan2(d.x, d.z));
    }
    /// The view's pitch in degrees, looking down positive.
    float pitch(const std::string& label) const {
        return std::remainder(entry(label, "CameraFPS")["rotation"][0].get<float>(), 360.0f);
    }
    static std::string vecText(glm::vec3 p) { return "[" + num(p.x) + "," + num(p.y) + "," + num(p.z) + "]"; }
    /// A line that waits for the walk or turn in progress, its time counted from its end.
    static std::string after(std::string line) { return line.insert(1, "\"after\":\"walk\","); }
};

TEST_F(KeysAndPad, the_hand_the_icons_the_settings_and_hiding_answer_keys_and_buttons_with_their_glyphs) {
    const std::string icons = "\"KeyDropDown\",\"KeyCrouch\",\"KeyStand\",\"KeySetup\",\"KeyUse\",\"PanelSetup\","
                              "\"icoShowMe\",\"KeyShowMe\"";
    std::string s;
    s += teleport(0.1f, house(18.0f, 1.1f, 4.4f));
    s += dump(0.4f, "untouched", icons);
    s += line(0.5f, "\"lookAt\":\"gm_knife\"");
    s += after(dump(0.2f, "aimed", icons));
    s += line(0.3f, "\"key\":\"E\"");
    s += dump(0.7f, "taken", icons);
    s += line(0.8f, "\"key\":\"G\"");
    s += dump(1.2f, "dropped", icons);
    s += line(1.3f, "\"lookAt\":\"gm_knife\"");
    s += after(line(0.2f, "\"key\":\"PadSouth\""));
    s += dump(0.6f, "padTaken", icons);
    s += line(0.7f, "\"key\":\"PadWest\"");
    s += dump(1.1f, "padDropped", icons);
    s += line(1.2f, "\"key\":\"C\"");
    s += dump(1.6f, "crouched", icons);
    s += line(1.7f, "\"key\":\"PadNorth\"");
    s += dump(2.1f, "stood", icons);
    s += line(2.2f, "\"key\":\"P\"");
    s += dump(2.6f, "settings", icons);
    s += line(2.7f, "\"key\":\"PadWest\"");  // a menu has the buttons: no drop, no action
    s += line(2.9f, "\"key\":\"Escape\"");
    s += dump(3.3f, "closed", icons);
    s += line(3.4f, "\"key\":\"PadStart\"");
    s += dump(3.8f, "padSettings", icons);
    s += line(3.9f, "\"key\":\"PadEast\"");
    s += dump(4.3f, "padClosed", icons);
    // The cabinet of the cell, from in front of its doors.
    s += teleport(4.4f, house(7.0f, 1.1f, 16.9f));
    s += line(4.7f, "\"lookAt\":" + vecText(house(8.5f, 1.15f, 16.9f)));
    s += after(line(0.2f, "\"key\":\"PadSouth\""));
    s += dump(0.6f, "hidden", icons);
    s += line(0.7f, "\"key\":\"PadEast\"");
    s += dump(1.1f, "out", icons);
    s += line(1.3f, "\"key\":\"E\"");
    s += dump(1.7f, "hiddenAgain", icons);
    s += line(1.8f, "\"key\":\"Space\"");
    s += dump(2.2f, "outAgain", icons);
    play(s);

    EXPECT_FALSE(active("untouched", "KeySetup")) << "no glyphs before a key is used";
    EXPECT_EQ(held("taken"), "Knife");
    EXPECT_TRUE(active("taken", "KeyDropDown"));
    EXPECT_EQ(text("taken", "KeyDropDown"), "G");
    EXPECT_EQ(text("taken", "KeySetup"), "P");
    EXPECT_EQ(held("dropped"), "");
    EXPECT_EQ(held("padTaken"), "Knife");
    EXPECT_EQ(text("padTaken", "KeyDropDown"), "X") << "the gamepad's button once the pad was used";
    EXPECT_EQ(text("padTaken", "KeySetup"), "START");
    EXPECT_EQ(held("padDropped"), "");
    EXPECT_FALSE(state("crouched")["PositionUP"].get<bool>());
    EXPECT_EQ(text("crouched", "KeyStand"), "C");
    EXPECT_TRUE(state("stood")["PositionUP"].get<bool>());
    EXPECT_TRUE(active("settings", "PanelSetup"));
    EXPECT_FALSE(active("closed", "PanelSetup"));
    EXPECT_EQ(held("closed"), "");
    EXPECT_TRUE(active("padSettings", "PanelSetup"));
    EXPECT_FALSE(active("padClosed", "PanelSetup"));
    EXPECT_EQ(state("hidden")["PlayerHide"].get<int>(), 1);
    EXPECT_TRUE(active("hidden", "icoShowMe"));
    EXPECT_EQ(text("hidden", "KeyShowMe"), "B");
    EXPECT_EQ(state("out")["PlayerHide"].get<int>(), 0);
    EXPECT_EQ(state("hiddenAgain")["PlayerHide"].get<int>(), 1);
    EXPECT_EQ(text("hiddenAgain", "KeyShowMe"), "Space");
    EXPECT_EQ(state("outAgain")["PlayerHide"].get<int>(), 0);
}

TEST_F(KeysAndPad, the_gamepads_sticks_walk_and_turn_by_its_own_sensitivity_and_the_inversion) {
    testing_support::writeText(dir.path() / "data" / "preferences.json",
                               R"({"SensitivityGamepad": 100, "InvertLook": 1, "Sensitivity": 10})");
    const glm::vec3 yard = house(-5.0f, 1.1f, -12.0f);
    std::string s = teleport(0.1f, yard);
    const std::string seen = "\"FPSimpulse\",\"CameraFPS\"";
    s += dump(0.4f, "rest", seen);
    s += line(0.5f, "\"rightStick\":[1,0],\"for\":0.1");
    s += dump(0.8f, "turned", seen);
    s += line(0.9f, "\"rightStick\":[0,1],\"for\":0.05");
    s += dump(1.2f, "tilted", seen);
    s += line(1.3f, "\"leftStick\":[0,1],\"for\":1");
    s += dump(2.5f, "walked", seen);
    play(s);

    // Five frames of 0.02 s at 900 pixels a second, twice the pad's usual turn, times the look
    // factor of 0.4; the mouse's own setting plays no part.
    EXPECT_NEAR(yaw("turned") - yaw("rest"), 5 * 0.02f * 900.0f * 2.0f * 0.4f, 0.5f);
    EXPECT_GT(pitch("tilted") - pitch("turned"), 10.0f) << "pushing up looks down when inverted";
    EXPECT_NEAR(walked("tilted", "walked"), 4.0f, 0.3f);
}

} // namespace
