/*
 * Plays door scenarios in the chapter-two scene and checks the lock, the open state, the heading
 * and the sounds of the doors. Each test places the player, puts an item in the global
 * SelectObject where one is needed, and sends a press and a release as separate events with
 * simulated time between them. The outcome is then read from the door's script, from its transform
 * and from the sound objects present in the scene. One test leaves the opening to a pursuer sent
 * through the doorway.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "pursuers/HumanPa.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/Door.h"
#include "world/DoorGame2.h"

namespace {

/// How far apart two headings are, in degrees (0 to 180).
float turn(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

class Doors : public test::PursuerScene {
protected:
    void SetUp() override {
        PursuerScene::SetUp();
        load("game2", 0);
        keepOnly({});
    }
    float yaw(const std::string& name) { return object(name).transform().eulerAngles().y; }
    /// Press, and release after `hold` seconds.
    void tap(const std::string& name, float hold = 0.1f) {
        engine.sendPointerDown(object(name));
        run(hold);
        // No frame runs after the release, so checks made straight after a tap see what the
        // release did at once, before any time passes.
        engine.sendPointerUp(object(name));
    }
    // Only x and z are taken from the point; the player keeps its present height, so a door's
    // pivot height does not lift or sink it.
    void standBy(const glm::vec3& p) { putPlayer({p.x, position("FPSController").y, p.z}); }
    /// Whether a copy of the sound template was made in this frame or is still playing.
    bool heard(const char* sound) { return engine.find(sound) != nullptr; }
};

TEST_F(Doors, a_locked_door_answers_the_wrong_item_with_its_sound_from_any_distance) {
    Door& gate = script<Door>("doorKeyDark");
    const float closed = yaw("doorKeyDark");
    VariblesGlobal::SelectObject = "KeyRed";
    // A precondition of the test: from a nearer start the sound would prove nothing about
    // distance.
    ASSERT_GT(glm::distance(position("FPSController"), position("doorKeyDark")), 40.0f);
    engine.sendPointerDown(object("doorKeyDark"));
    // Checked before the release is sent, so it must be the press that makes the sound.
    EXPECT_TRUE(heard("doorClose"));
    engine.sendPointerUp(object("doorKeyDark"));
    standBy(position("doorKeyDark") + glm::vec3(-1.5f, 0.0f, 1.0f));
    run(2.0f);
    tap("doorKeyDark");
    EXPECT_TRUE(gate.Lock);
    EXPECT_FALSE(gate.Open);
    EXPECT_LT(turn(yaw("doorKeyDark"), closed), 0.01f);
}

TEST_F(Doors, the_right_key_unlocks_on_the_press_even_when_the_release_comes_late) {
    Door& gate = script<Door>("doorKeyDark");
    standBy(position("doorKeyDark") + glm::vec3(-1.5f, 0.0f, 1.0f));
    VariblesGlobal::SelectObject = "KeyDark";
    tap("doorKeyDark", 0.5f);
    EXPECT_FALSE(gate.Lock);
    EXPECT_FALSE(gate.Open) << "too long a press";
    EXPECT_EQ(VariblesGlobal::SelectObject, "KeyDark") << "the key stays in the hand";

    VariblesGlobal::SelectObject = "";
    // Read while the gate is still shut, because every later heading in this test is measured from
    // it.
    const float closed = yaw("doorKeyDark");
    tap("doorKeyDark");
    EXPECT_TRUE(gate.Open);
    // The sum can pass 360 while the reported yaw is wrapped. For a yaw of 10 and a sum of 370,
    // turn takes remainder(-360, 360) and gives 0.
    EXPECT_LT(turn(yaw("doorKeyDark"), closed + gate.Angle), 0.01f);
    EXPECT_TRUE(heard("doorOpen")) << "a gate's sound";

    // Closed and opened again, it turns to exactly its two angles even after a push.
    object("doorKeyDark").transform().setEulerAngles({0.0f, closed + 30.0f, 0.0f});
    run(0.5f);
    tap("doorKeyDark");
    EXPECT_FALSE(gate.Open);
    EXPECT_LT(turn(yaw("doorKeyDark"), closed), 0.01f);
    run(0.5f);
    tap("doorKeyDark");
    EXPECT_LT(turn(yaw("doorKeyDark"), closed + gate.Angle), 0.01f);
}

TEST_F(Doors, a_pursuer_running_into_a_locked_door_opens_it_and_leaves_it_locked) {
    object("GrandPA").setActive(true);
    Door& gate = script<Door>("doorKeyDark");
    HumanPa& pa = script<HumanPa>("GrandPA");
    stage("GrandPA", 24.0f, -5.0f, 90.0f);
    run(0.1f);
    // The target lies at x 36 and he starts at x 24 on the same z, so the walk leads him through
    // the gate. Nothing taps the gate before the wait below, so its opening is his doing.
    HumanPa::PositionGo = {36.0f, 0.0f, -5.0f};
    ASSERT_TRUE(runUntil([&] { return gate.Open; }, 6.0f));
    EXPECT_TRUE(gate.Lock);
    ASSERT_TRUE(runUntil([&] { return position("GrandPA").x > 33.0f; }, 8.0f)) << "he goes through";
    EXPECT_NE(pa.State, 3);

    // Without the key the player only hears the lock; the door stays open.
    standBy(position("doorKeyDark") + glm::vec3(-1.5f, 0.0f, 1.0f));
    run(0.5f);
    tap("doorKeyDark");
    EXPECT_TRUE(gate.Open);
    EXPECT_TRUE(heard("doorClose"));
}

TEST_F(Doors, the_chapter_two_door_opens_only_once_its_power_is_cut) {
    DoorGame2& door = script<DoorGame2>("DoorGame2");
    standBy(position("DoorGame2") + glm::vec3(0.5f, 0.0f, -1.5f));
    run(0.2f);
    tap("DoorGame2");
    EXPECT_FALSE(door.Open);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text50);
    EXPECT_TRUE(heard("doorClose"));

    // The flag is set by hand here; in the game scenes it is cutting the red cable in chapter two
    // that sets it, as RepairsTest.cpp checks.
    VariblesGlobal::game2_OpenDoor = 1;
    run(0.5f);
    tap("DoorGame2");
    EXPECT_TRUE(door.Open);
    // This has to be an ASSERT, since the next line dereferences the result of find.
    ASSERT_TRUE(heard("SoundDoor2"));
    EXPECT_LT(glm::distance(engine.find("SoundDoor2")->transform().position(), position("DoorGame2")), 0.01f);
}

} // namespace
