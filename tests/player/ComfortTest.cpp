// The comfort settings as the player meets them in chapter one: the view's field and bob, and
// the gamepad's rumble at a catch.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/services/IPreferences.h"
#include "state/ComfortSettings.h"
#include "state/VariblesGlobal.h"
#include "support/ChapterScene.h"
#include "support/GameScenario.h"

namespace {

class Comfort : public test::ChapterScene {
protected:
    eng::IPreferences& prefs() { return *engine.service<eng::IPreferences>(); }
    eng::VirtualInput& input() { return *engine.service<eng::VirtualInput>(); }
    float fieldOfView() { return test::require<eng::Camera>(object("CameraFPS"), "camera").fieldOfView; }

    /// How far the view's height strays from its rest while the player walks for a while.
    float bobWhileWalking(float seconds) {
        putPlayer(test::GameScenario::house(-5.0f, 1.1f, -12.0f));  // the open front yard
        run(0.3f);
        const float rest = object("FirstPersonCharacter").transform().localPosition.y;
        float most = 0.0f;
        input().keyDown("W");
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            frame();
            most = std::max(most, std::abs(object("FirstPersonCharacter").transform().localPosition.y - rest));
        }
        input().keyUp("W");
        return most;
    }
};

TEST_F(Comfort, the_stored_field_of_view_and_head_bob_reach_the_camera_and_a_change_applies_at_once) {
    prefs().setFloat("FieldOfView", 80.0f);
    prefs().setInt("HeadBob", 0);
    load("game", 0);
    EXPECT_EQ(fieldOfView(), 80.0f);
    EXPECT_EQ(bobWhileWalking(1.5f), 0.0f) << "a steady view";

    ComfortSettings::Step(engine, "HeadBob", +1);
    ComfortSettings::Step(engine, "FieldOfView", +1);
    frame();
    EXPECT_EQ(fieldOfView(), 85.0f);
    EXPECT_GT(bobWhileWalking(1.5f), 0.01f) << "the bob is back";
}

TEST_F(Comfort, the_gamepad_rumbles_once_at_the_blow_of_a_catch_unless_vibration_is_off) {
    load("game", 0);
    auto blow = [this] {
        VariblesGlobal::PlayerHide = 1;
        VariblesGlobal::tCanvasBlood = 1;
        run(0.2f);
        VariblesGlobal::tCanvasBlood = 0;
        VariblesGlobal::PlayerHide = 0;
        run(0.1f);
    };
    input().rumbles.clear();
    blow();
    ASSERT_EQ(input().rumbles.size(), 1u);
    EXPECT_GT(input().rumbles[0].strength, 0.0f);

    input().rumbles.clear();
    VariblesGlobal::PlayerHide = 1;  // hiding in a cabinet is no catch
    run(0.2f);
    VariblesGlobal::PlayerHide = 0;
    ComfortSettings::Step(engine, "Vibration", +1);
    blow();
    EXPECT_TRUE(input().rumbles.empty());
}

} // namespace
