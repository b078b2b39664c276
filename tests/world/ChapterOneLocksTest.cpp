/*
 * Works the locks of chapter one in the real "game" scene: the keypad with its code door, the back
 * grating, the attic flap and the safe. Most tests stand the player by a lock, send pointer events
 * to it and then read the script's Open flag and the object's position. The item in hand is the
 * static VariblesGlobal::SelectObject, so a test sets it between a tap that must fail and one that
 * must work. The flap is moved by contacts instead of taps.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/MeshRenderer.h"
#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/DoorCode.h"
#include "world/DoorReshetka.h"
#include "world/DoorSafe.h"
#include "world/DoorV2.h"

namespace {

class ChapterOneLocks : public test::PursuerScene {
protected:
    void SetUp() override {
        PursuerScene::SetUp();
        load("game", 0);
        // GrandMA can still be looked up after this; the flap test uses her as the body that
        // touches.
        keepOnly({});
    }
    /// Puts the player at a point of the house's own coordinates (see Level/House).
    void standAt(float x, float floorY, float z) {
        // floorY is the height of the floor, not of the player: 0.15 puts the player's origin 1.1
        // above the house's.
        putPlayer(object("House").transform().position() + glm::vec3(x, floorY + 0.95f, z));
    }
    void tap(const std::string& name) {
        engine.sendPointerDown(object(name));
        run(0.1f);
        engine.sendPointerUp(object(name));
        run(0.2f);
    }
    bool shown(const std::string& name) { return object(name).getComponent<eng::MeshRenderer>()->enabled(); }
};

TEST_F(ChapterOneLocks, the_keypad_takes_the_code_after_a_wrong_digit_and_the_code_door_opens_in_later_games_too) {
    const std::string code = VariblesGlobal::CODEnumberGenerate;
    ASSERT_EQ(code.size(), 4u);
    standAt(11.5f, 0.15f, 14.6f);
    run(0.3f);
    tap("doorStorageHall");
    EXPECT_FALSE(script<DoorCode>("doorStorageHall").Open) << "not before the code";

    standAt(11.6f, 0.15f, 13.45f);
    run(0.3f);
    EXPECT_TRUE(shown("CodeColorRed"));
    EXPECT_FALSE(shown("CodeColorGreen"));
    // Differs from the first digit whatever code was drawn: a code starting with 5 gets a 6, any
    // other a 5.
    const char wrong = code[0] == '5' ? '6' : '5';
    const float restX = position("Key0").x;
    engine.sendPointerDown(object("Key0"));
    // No frame runs between the event and this check, so the key has to move within the pointer
    // call itself. The same holds for its way back below.
    EXPECT_FLOAT_EQ(position("Key0").x, restX + 0.015f) << "pressed in";
    standAt(8.0f, 0.15f, 13.45f);  // steps out of reach before letting go
    run(0.1f);
    engine.sendPointerUp(object("Key0"));
    EXPECT_FLOAT_EQ(position("Key0").x, restX) << "it springs back all the same";
    EXPECT_EQ(VariblesGlobal::CODEnumber, "") << "but types nothing";
    standAt(11.6f, 0.15f, 13.45f);
    run(0.3f);
    // Five presses: for the code 4271 they are 5, 4, 2, 7, 1. The lock must still be closed before
    // each of them, so only the last may open it. CODEnumber then holds the code alone, without
    // the wrong digit.
    for (char digit : std::string(1, wrong) + code) {
        ASSERT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "CLOSE") << "accepted too early";
        const std::string key = std::string("Key") + digit;
        engine.sendPointerDown(object(key));
        run(0.1f);
        engine.sendPointerUp(object(key));
        EXPECT_TRUE(engine.find("soundBeep") != nullptr);
        run(0.2f);
    }
    EXPECT_EQ(VariblesGlobal::CODEnumber, code);
    EXPECT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "OPEN");
    EXPECT_FALSE(shown("CodeColorRed"));
    EXPECT_TRUE(shown("CodeColorGreen"));

    // A new game of the same run draws a new code, but the code door opens at once.
    ASSERT_TRUE(engine.loadSceneNow("game"));
    run(0.5f);
    // The scene was loaded afresh, so what SetUp cleared away has to be cleared again.
    // CODEnumberGenerateOpen is a static and outlasts the load.
    keepOnly({});
    EXPECT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "OPEN");
    standAt(11.5f, 0.15f, 14.6f);
    run(0.3f);
    tap("doorStorageHall");
    EXPECT_TRUE(script<DoorCode>("doorStorageHall").Open);
}

TEST_F(ChapterOneLocks, the_grating_opens_once_with_the_crowbar_and_lies_flat_on_the_floor_inside) {
    DoorReshetka& grating = script<DoorReshetka>("gratingBack");
    standAt(10.35f, 0.15f, 16.4f);
    run(0.3f);
    tap("gratingBack");
    EXPECT_FALSE(grating.Open);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text20);

    VariblesGlobal::SelectObject = "Crowbar";
    // Taken before the tap, as the grating moves when it opens; the drop and the ray below are
    // both measured from here.
    const glm::vec3 closedAt = position("gratingBack");
    tap("gratingBack");
    ASSERT_TRUE(grating.Open);
    EXPECT_NEAR(position("gratingBack").y, closedAt.y - 0.62f, 1e-4f);
    EXPECT_FALSE(object("gratingBack").getComponent<eng::BoxCollider>()->enabled());
    // Every bar and rail on the floor of the back hall, none sunk below it or left in the doorway.
    const float floorY = kHouse.y + 0.15f;
    const float doorwayZ = kHouse.z + 17.74f;
    for (const auto& part : object("gratingBack").findChild("Grille")->children()) {
        const glm::vec3 at = part->transform().position();
        EXPECT_NEAR(at.y, floorY + 0.025f, 0.01f) << part->name();
        EXPECT_LT(at.z, doorwayZ) << part->name();
        // The parts must lie between 15.34 and 17.74 in the house's z, on the player's side of the
        // doorway.
        EXPECT_GT(at.z, doorwayZ - 2.4f) << part->name();
    }
    // With its collider off nothing can tap or meet it any more.
    auto* physics = engine.subsystem<eng::PhysicsSystem>();
    const glm::vec3 eye = position("FPSController");
    const glm::vec3 mouth = closedAt + glm::vec3(0.0f, 1.2f, 0.0f);
    auto hit = physics->raycast(eye, glm::normalize(mouth - eye), 5.0f);
    // A ray through the open doorway may hit nothing or something behind it; just the grating
    // itself is ruled out.
    EXPECT_TRUE(!hit || hit->object != &object("gratingBack"));
}

TEST_F(ChapterOneLocks, a_flap_touched_twice_by_a_pursuer_ends_where_it_started) {
    DoorV2& flap = script<DoorV2>("flapBedroomAttic");
    const float closed = object("flapBedroomAttic").transform().eulerAngles().x;
    eng::GameObject& granny = object("GrandMA");
    eng::Contact touch;
    touch.other = &granny;
    // The contact is handed straight to the flap, so nobody has to walk there. Each touch by her
    // turns the flap over, hence two bring it back.
    engine.sendContact(object("flapBedroomAttic"), touch);
    EXPECT_TRUE(flap.Open);
    EXPECT_GT(std::fabs(object("flapBedroomAttic").transform().eulerAngles().x - closed), 80.0f);
    engine.sendContact(object("flapBedroomAttic"), touch);
    EXPECT_FALSE(flap.Open);
    EXPECT_NEAR(object("flapBedroomAttic").transform().eulerAngles().x, closed, 0.01f);

    // The flap is shut again at this point, so a push by the player would show as Open.
    touch.other = &player();
    engine.sendContact(object("flapBedroomAttic"), touch);
    EXPECT_FALSE(flap.Open) << "the player's body does not push it";
}

TEST_F(ChapterOneLocks, the_safe_opens_and_shuts_with_the_screwdriver_only) {
    DoorSafe& safe = script<DoorSafe>("SafeDoor");
    standAt(16.2f, 3.55f, 15.6f);
    run(0.3f);
    const glm::vec3 shut = position("SafeDoor");
    tap("SafeDoor");
    EXPECT_FALSE(safe.Open);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text12);

    VariblesGlobal::SelectObject = "Screwdriver";
    tap("SafeDoor");
    ASSERT_TRUE(safe.Open);
    EXPECT_NEAR(position("SafeDoor").x, shut.x + 1.34f, 1e-4f);
    EXPECT_TRUE(engine.find("safeclick") != nullptr);
    tap("SafeDoor");
    EXPECT_FALSE(safe.Open);
    // SelectObject was set once for both taps. The door must return to where it started, so
    // opening and shutting may not add up to a drift.
    EXPECT_NEAR(glm::distance(position("SafeDoor"), shut), 0.0f, 1e-4f);
}

} // namespace
