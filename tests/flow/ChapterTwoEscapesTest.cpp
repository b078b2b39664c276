/*
 * Checks the ways out of chapter two by setting the shared state directly, placing the player and
 * tapping, then reading the scene, the globals and the save file. SetUp loads "game2" and clears
 * its pursuers before each case. A tap only sends the two pointer events; its result may need
 * further frames to show, hence the frame or run calls between a tap and the checks.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/TempFolder.h"
#include "world/DoorGame2.h"

namespace {

/// The real chapter two, without its pursuers, with the player put where each case happens.
class ChapterTwoEscapes : public test::PursuerScene {
protected:
    void SetUp() override {
        PursuerScene::SetUp();
        load("game2", 0);
        keepOnly({});
    }
    /// Press, and release 0.1 s later.
    void tap(const std::string& name) {
        // The 0.1 s between the two events stays inside the 0.3 s that a tap may last.
        engine.sendPointerDown(object(name));
        run(0.1f);
        engine.sendPointerUp(object(name));
    }
    void standAt(float x, float z) {
        putPlayer({x, position("FPSController").y, z});
        run(0.3f);
    }
    int savedLevel() {
        auto text = testing_support::readText(data.path() / "saves" / "save.txt.json");
        return nlohmann::json::parse(text)["Level"].get<int>();
    }
};

TEST_F(ChapterTwoEscapes, the_boat_refuses_without_the_paddle_and_sails_at_once_with_it) {
    putPlayer({57.5f, -5.2f, 33.5f});
    run(0.5f);
    // A held item that is not the paddle, so the refusal depends on which item it is.
    VariblesGlobal::SelectObject = "Wood";
    tap("canoe");
    engine.frame(kDt);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text46);
    EXPECT_NE(engine.find("infobox"), nullptr);
    EXPECT_EQ(engine.scene().name(), "game2");
    EXPECT_EQ(VariblesGlobal::Achievement3, 0);

    // Set to 1 so that the later check for 0 proves the boat escape resets it.
    VariblesGlobal::game2_Final = 1;
    VariblesGlobal::SelectObject = "canoePaddle";
    tap("canoe");
    engine.frame(kDt);
    EXPECT_EQ(engine.scene().name(), "final2");
    EXPECT_EQ(VariblesGlobal::Achievement3, 1);
    EXPECT_EQ(VariblesGlobal::Level, 2);
    EXPECT_EQ(VariblesGlobal::game2_Final, 0);
    EXPECT_EQ(savedLevel(), 2);
}

TEST_F(ChapterTwoEscapes, the_bridge_escape_raises_the_level_to_two_and_leaves_a_higher_one_alone) {
    for (int before : {1, 3}) {
        SCOPED_TRACE(before);
        // The first pass ends in "final2", so the second needs the chapter loaded afresh.
        if (before == 3) load("game2", 0);
        VariblesGlobal::Level = before;
        VariblesGlobal::Achievement2 = 0;
        putPlayer(position("Game2FinishMost"));
        ASSERT_TRUE(runUntil([&] { return engine.scene().name() == "final2"; }, 1.0f));
        run(0.2f);
        // From 1 the level rises to 2; from 3 it stays 3.
        EXPECT_EQ(VariblesGlobal::Level, std::max(before, 2));
        EXPECT_EQ(savedLevel(), std::max(before, 2));
        EXPECT_EQ(VariblesGlobal::Achievement2, 1);
        EXPECT_EQ(VariblesGlobal::game2_Final, 1);
    }
}

TEST_F(ChapterTwoEscapes, cutting_the_cable_lights_the_green_lamp_and_lets_the_storehouse_door_open) {
    DoorGame2& door = script<DoorGame2>("DoorGame2");
    EXPECT_EQ(engine.find("CodeDoorGreen"), nullptr) << "hidden while the power is on";
    standAt(-38.0f, 18.0f);
    tap("DoorGame2");
    run(0.5f);
    EXPECT_FALSE(door.Open);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text50);

    // One standing place serves both the door and the cable, as the player is not moved again.
    tap("RedCabel");
    run(0.2f);
    EXPECT_NE(engine.find("RedCabel"), nullptr) << "bare hands do not cut it";
    VariblesGlobal::SelectObject = "Kusachki";
    tap("RedCabel");
    run(0.2f);
    EXPECT_EQ(engine.find("RedCabel"), nullptr);
    EXPECT_NE(engine.find("CodeDoorGreen"), nullptr);
    EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);

    tap("DoorGame2");
    run(0.5f);
    EXPECT_TRUE(door.Open);
}

} // namespace
