/*
 * Tests the objects of the house that are worked on with an item in the hand, each in a small
 * scene written as JSON text. A test builds the scene from floor, player, canvas and scripted
 * boxes, starts it through the fixture's play, sets the held item or a counter in VariblesGlobal,
 * and taps objects by name. The effects show as objects that appear or vanish, as message text and
 * as changed globals. Those globals are static and shared with the scripts, so the order of
 * assignments and taps within a test matters.
 */
#include <filesystem>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "pursuers/HumanMaStatics.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/SmallScene.h"
#include "world/warbench.h"

namespace {

// Builds the JSON of one tappable box whose collider reaches from y 0 to 1. The extra text is
// pasted inside the script component right after the script's name, so it must begin with a comma:
// ", \"SoundKick\": false" adds a field next to "script".
std::string thing(const std::string& name, const std::string& script, float x, float z, const std::string& extra = "") {
    return "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(x) + ", 0, " + std::to_string(z) +
           "], \"components\": [{\"type\": \"BoxCollider\", \"size\": [0.6, 1, 0.6], \"center\": [0, 0.5, 0]}, "
           "{\"type\": \"MeshRenderer\", \"mesh\": \"box\"}, {\"script\": \"" + script + "\"" + extra + "}]}";
}

class Repairs : public test::SmallScene {
protected:
    // Hides the base version, so tests that start a scene through it get the wait as well.
    void play(const std::string& name, const std::string& objects) {
        SmallScene::play(name, objects);
        run(0.5f);  // past the first 0.3 s, in which any release counts as a tap
    }
    // The text alone is not enough: it is a global that dismissMessage leaves untouched, so an old
    // message would still match after its box is gone.
    bool saysNow(const std::string& message) { return exists("infobox") && VariblesGlobal::infoboxText == message; }
    // Clears the way for the next check, because a message raised while a box is up can be
    // dropped, and a leftover box would spoil a test for no message. With no box present it just
    // runs one frame.
    void dismissMessage() {
        if (eng::GameObject* box = engine.find("infobox")) engine.destroy(*box);
        engine.frame(kDt);
    }
};

TEST_F(Repairs, the_fourth_screw_of_a_set_and_not_the_third_lets_its_lid_fall_and_go_two_seconds_later) {
    std::string scene = std::string(test::kFloor) + "," + test::playerAt(0, 1, 0) + "," + test::kCanvas +
                        ",{\"name\": \"Krishka\", \"position\": [0, 2, 1], \"components\": [{\"type\": \"BoxCollider\", \"size\": [1, 0.1, 1]}]}";
    for (int i = 1; i <= 4; ++i) scene += "," + thing("screw" + std::to_string(i), "screwObject", 0.5f, 1.0f);
    scene += "," + thing("screwOther", "screwObject2", -0.5f, 1.0f);
    play("game", scene);

    tap("screw1");
    EXPECT_TRUE(exists("screw1")) << "no wrench in the hand";
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text17));
    dismissMessage();

    VariblesGlobal::SelectObject = "wrench01";
    tap("screwOther");
    // This screw carries screwObject2 and is counted in Wrench2, while the screwObject ones are
    // counted in Wrench. That is why Wrench reads 3 below after four screws have been undone.
    EXPECT_EQ(VariblesGlobal::Wrench2, 1);
    for (int i = 1; i <= 3; ++i) tap("screw" + std::to_string(i));
    EXPECT_EQ(VariblesGlobal::Wrench, 3) << "the other set's screw does not count";
    EXPECT_FALSE(exists("screw3"));
    run(0.5f);
    // The lid is built with a collider and no body, so it hangs at y 2 until the fourth screw
    // gives it a Rigidbody.
    EXPECT_EQ(object("Krishka").getComponent<eng::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(position("Krishka").y, 2.0f);

    tap("screw4");
    ASSERT_NE(object("Krishka").getComponent<eng::Rigidbody>(), nullptr);
    run(0.5f);
    EXPECT_LT(position("Krishka").y, 1.9f) << "it falls";
    EXPECT_TRUE(exists("Krishka"));
    // Together with the 0.5 s above this makes the 2 s after the fourth screw.
    run(1.5f);
    EXPECT_FALSE(exists("Krishka")) << "gone 2 s after the fourth screw";
    EXPECT_EQ(VariblesGlobal::SelectObject, "wrench01") << "the wrench stays in the hand";
}

TEST_F(Repairs, a_door_set_pushes_its_door_along_the_players_facing_with_a_crash) {
    // A yaw of 90 turns the player to face +x, and the door stands 1.5 ahead on that axis with its
    // thin side towards him. The push therefore shows as growth in x alone, from 1.5 to beyond
    // 1.55.
    std::string scene = std::string(test::kFloor) + ",{\"name\": \"FPSController\", \"position\": [0, 1, 0], \"rotation\": [0, 90, 0]}," +
                        "{\"name\": \"Dver\", \"position\": [1.5, 1.2, 0], \"components\": [{\"type\": \"BoxCollider\", \"size\": [0.1, 2, 1]}]}";
    for (int i = 1; i <= 4; ++i) scene += "," + thing("screw" + std::to_string(i), "screwObject3", 1.0f, 0.3f * i);
    play("game", scene);
    VariblesGlobal::SelectObject = "wrench01";
    for (int i = 1; i <= 4; ++i) tap("screw" + std::to_string(i));
    // Looked for before any further time is run, while the sound object is sure to be recent.
    EXPECT_TRUE(exists("SoundDoorCrash"));
    run(0.3f);
    EXPECT_GT(position("Dver").x, 1.55f) << "pushed along +x, where the player looks";
}

TEST_F(Repairs, a_barrel_without_noise_still_breaks_into_debris_that_settles_on_the_floor) {
    play("game", std::string(test::kFloor) + "," + test::playerAt(0, 1, 0) + "," + test::kCanvas + "," +
                     thing("Bochka", "ActionBochka", 2, 0, ", \"SoundKick\": false") + "," + thing("Bochka2", "ActionBochka", -2, 0));
    // The granny's target is static and may hold a value from earlier play, so the quiet barrel is
    // checked against this copy and not against zero.
    const glm::vec3 before = HumanMaStatics::PositionGo;
    tap("Bochka");
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text18)) << "the axe is needed";
    EXPECT_TRUE(exists("Bochka"));
    dismissMessage();

    VariblesGlobal::SelectObject = "Axe";
    tap("Bochka");
    EXPECT_FALSE(exists("Bochka"));
    EXPECT_TRUE(exists("BochkaEmu"));
    EXPECT_TRUE(exists("breakwood"));
    EXPECT_EQ(HumanMaStatics::PositionGo, before) << "no noise for the granny";
    // The debris appears at a fixed offset of (1.5, 0.6, 1.5) from the barrel, which stood at (2,
    // 0, 0).
    EXPECT_NEAR(glm::distance(position("BochkaEmu"), glm::vec3(3.5f, 0.6f, 1.5f)), 0.0f, 1e-4f);

    tap("Bochka2");
    // The second barrel was built without a SoundKick entry, so this also pins down that barrels
    // are loud by default. The target becomes the player's position, not the barrel's.
    EXPECT_EQ(HumanMaStatics::PositionGo, position("FPSController")) << "a loud barrel calls her";

    // The pieces need time to drop and come to rest before their speed and height mean anything.
    run(4.0f);
    for (const auto& piece : object("BochkaEmu").children()) {
        auto* body = piece->getComponent<eng::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_LT(glm::length(body->velocity()), 0.05f) << piece->name() << " has settled";
        EXPECT_GT(piece->transform().position().y, -0.05f) << piece->name() << " lies on the floor";
    }
}

TEST_F(Repairs, the_wall_breaks_only_with_the_hammer_and_always_calls_the_granny) {
    play("game", std::string(test::kFloor) + "," + test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + thing("wall", "WallBreak", 3, 0));
    VariblesGlobal::SelectObject = "Axe";
    tap("wall");
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text15));
    VariblesGlobal::SelectObject = "Molotok";
    tap("wall");
    EXPECT_FALSE(exists("wall"));
    EXPECT_TRUE(exists("wallBreak"));
    // The broken wall is placed at (0.26, 1.5, 0) from the wall's own position of (3, 0, 0).
    EXPECT_NEAR(glm::distance(position("WallEmu"), glm::vec3(3.26f, 1.5f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(HumanMaStatics::PositionGo, position("FPSController"));
}

TEST_F(Repairs, the_workbench_refuses_one_part_and_puts_the_stun_gun_on_the_bench_once_for_two) {
    // The gun is written into the scene at its place on the bench. The start moves it down to y
    // -99, and assembling must bring it back to exactly (1, 1, 1.2).
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + thing("warbench", "warbench", 1, 1) +
                     ",{\"name\": \"gm_Pistol\", \"position\": [1, 1, 1.2]}");
    EXPECT_FLOAT_EQ(position("gm_Pistol").y, -99.0f) << "out of sight until assembled";
    VariblesGlobal::PartPistol = 1;
    tap("warbench");
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text11));
    EXPECT_FLOAT_EQ(position("gm_Pistol").y, -99.0f);
    dismissMessage();

    VariblesGlobal::PartPistol = 2;
    tap("warbench");
    EXPECT_EQ(position("gm_Pistol"), glm::vec3(1.0f, 1.0f, 1.2f));
    EXPECT_TRUE(exists("metalhit"));
    EXPECT_EQ(script<warbench>("warbench").State, 1);
    EXPECT_EQ(VariblesGlobal::PartPistol, 2) << "the parts are not used up";

    // Without this wait the first sound object could still exist, and the check for no new sound
    // would fail.
    run(2.0f);  // the sound is over
    // Moving the gun makes a second assembly visible, as it would jump back to the bench.
    // PartPistol is still 2, so the count of parts cannot be what stops it.
    object("gm_Pistol").transform().setPosition({5, 0, 5});  // taken away
    tap("warbench");
    EXPECT_FALSE(exists("metalhit"));
    EXPECT_FALSE(exists("infobox"));
    EXPECT_EQ(position("gm_Pistol"), glm::vec3(5.0f, 0.0f, 5.0f));
}

TEST_F(Repairs, the_climbable_ladder_makes_the_climbing_camera_from_its_foot_only) {
    // The ladder looks at the player's height: the tap does nothing at y 4 and works at y 1, with
    // x and z the same in both cases.
    play("game", test::playerAt(-89.5f, 4.0f, -92.0f) + "," + thing("ladder", "ladder", -89.5f, -91.0f));
    tap("ladder");
    EXPECT_FALSE(exists("CameraLaddern")) << "from the upper floor nothing happens";

    object("FPSController").transform().setPosition({-89.5f, 1.0f, -92.0f});
    tap("ladder");
    ASSERT_TRUE(exists("CameraLaddern"));
    EXPECT_NEAR(glm::distance(position("CameraLaddern"), glm::vec3(-89.54f, 2.2f, -90.31f)), 0.0f, 0.05f);
    EXPECT_NEAR(object("CameraLaddern").transform().eulerAngles().y, 90.0f, 0.01f);
}

// What the player holds, how many nails he has, and whether that should mend the ladder.
struct LadderHand {
    const char* item;
    int nails;
    bool mends;
};

class BrokenLadder : public Repairs, public ::testing::WithParamInterface<LadderHand> {};

TEST_P(BrokenLadder, is_mended_with_the_hammer_and_the_nails_together) {
    // The whole ladder is part of the scene from the beginning, yet must not be found until the
    // broken one is mended.
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + thing("ladderBroken", "ladderBroken", 1, 1) +
                     ",{\"name\": \"ladderLong811u82\"}");
    EXPECT_FALSE(exists("ladderLong811u82"));
    VariblesGlobal::SelectObject = GetParam().item;
    VariblesGlobal::game2_Gvozdi = GetParam().nails;
    tap("ladderBroken");
    // Mending swaps the two ladders and plays a sound; a refusal leaves both as they were and
    // shows the message. Each case checks both sides, so a half-done swap fails.
    EXPECT_EQ(exists("ladderLong811u82"), GetParam().mends);
    EXPECT_EQ(exists("ladderBroken"), !GetParam().mends);
    EXPECT_EQ(exists("SoundComplete"), GetParam().mends);
    EXPECT_EQ(saysNow(VariblesGlobalText::Text44), !GetParam().mends);
    EXPECT_EQ(VariblesGlobal::game2_Gvozdi, GetParam().nails) << "the nails stay";
}

// Only the first case has both hammer and nail. The others lack the nail, hold nothing, or hold
// the wrong tool, so neither condition can be dropped unnoticed.
INSTANTIATE_TEST_SUITE_P(Hands, BrokenLadder,
                         ::testing::Values(LadderHand{"Molotok", 1, true}, LadderHand{"Molotok", 0, false},
                                           LadderHand{"", 1, false}, LadderHand{"Saw", 1, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Repairs, the_radios_first_tap_earns_its_achievement_once_and_each_tap_switches_it) {
    play("game", test::playerAt(0, 1, 0) +
                     ",{\"name\": \"RadioAchiv\", \"position\": [1, 1, 1], \"components\": [{\"type\": \"BoxCollider\"}, "
                     "{\"type\": \"AudioSource\", \"clip\": \"sounds/radioMusic.wav\", \"loop\": true}, {\"script\": \"RadioAchiv\"}]}");
    auto* sound = object("RadioAchiv").getComponent<eng::AudioSource>();
    // Silence comes from the volume, not from stopping the clip: the source keeps looping, and the
    // taps move the volume between 0 and 1.
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
    EXPECT_TRUE(sound->isPlaying()) << "it plays unheard";
    const auto save = root.path() / "data" / "saves" / "save.txt.json";
    // Any save already there is deleted first, so that a file found after the tap must have been
    // written by it. Removing a file that does not exist is no error.
    std::filesystem::remove(save);

    tap("RadioAchiv");
    EXPECT_EQ(VariblesGlobal::Achievement4, 1);
    EXPECT_FLOAT_EQ(sound->volume, 1.0f);
    ASSERT_TRUE(std::filesystem::exists(save));
    // Deleted again so that the second tap can be shown to write nothing.
    std::filesystem::remove(save);

    tap("RadioAchiv");
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
    EXPECT_FALSE(std::filesystem::exists(save)) << "not saved again";
}

TEST_F(Repairs, the_red_cable_stops_the_first_camera_in_chapter_one_and_frees_the_door_in_chapter_two) {
    // The same cable and door go into both chapters, so any difference in outcome comes from the
    // scene's name.
    const std::string cable = thing("RedCabel", "RedCabel", 1, 1) + ",{\"name\": \"CodeDoorGreen\"}";
    play("game", test::playerAt(0, 1, 0) + "," + cable);
    EXPECT_TRUE(exists("CodeDoorGreen")) << "chapter one leaves it alone";
    tap("RedCabel");
    EXPECT_TRUE(exists("RedCabel")) << "no cutters: nothing, not even a refusal";
    EXPECT_FALSE(exists("infobox"));
    EXPECT_EQ(VariblesGlobal::Camera01, 0);
    ASSERT_TRUE(engine.loadSceneNow("game"));
    // The scene was loaded directly and not through play, so the wait past the first 0.3 s has to
    // be repeated here.
    run(0.5f);
    VariblesGlobal::SelectObject = "Kusachki";
    tap("RedCabel");
    EXPECT_EQ(VariblesGlobal::Camera01, 1);
    EXPECT_FALSE(exists("RedCabel"));
    EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 0);

    play("game2", test::playerAt(0, 1, 0) + "," + cable);
    // In chapter two the same object is hidden at the start and appears once the cable is cut.
    EXPECT_FALSE(exists("CodeDoorGreen"));
    tap("RedCabel");
    EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);
    EXPECT_TRUE(exists("CodeDoorGreen"));
    EXPECT_TRUE(exists("SoundElectricalReset"));
}

TEST_F(Repairs, the_sawn_board_covers_the_gap_and_is_used_up) {
    // The plank lies 6 away along x, further than the objects in the other tests but still inside
    // the distance of 8 at which it answers.
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + thing("Wood", "Wood", 6, 0) + "," +
                     thing("ActionWood", "ActionWood", 1, 1) + ",{\"name\": \"gm_wood\"},{\"name\": \"set_wood\"}");
    EXPECT_FALSE(exists("gm_wood"));
    EXPECT_FALSE(exists("set_wood"));
    tap("Wood");
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text8)) << "within 8 the saw is asked for";
    VariblesGlobal::SelectObject = "Saw";
    tap("Wood");
    EXPECT_FALSE(exists("Wood"));
    EXPECT_TRUE(exists("gm_wood"));

    VariblesGlobal::SelectObject = "Saw";
    tap("ActionWood");
    EXPECT_FALSE(exists("set_wood")) << "only the board covers it";
    VariblesGlobal::SelectObject = "Wood";
    tap("ActionWood");
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    EXPECT_TRUE(exists("set_wood"));
    // The marker of the gap turns invisible but keeps its collider, so it still takes part in
    // physics after the board is laid.
    EXPECT_FALSE(object("ActionWood").getComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(object("ActionWood").getComponent<eng::BoxCollider>()->enabled());
}

TEST_F(Repairs, each_cut_of_the_big_meat_drops_the_piece_below_it_again) {
    play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas + "," + thing("meatbig", "meatbig", 1, 1) +
                     ",{\"name\": \"gm_meat\", \"position\": [9, 0, 9]}");
    tap("meatbig");
    EXPECT_TRUE(saysNow(VariblesGlobalText::Text49));
    VariblesGlobal::SelectObject = "Knife";
    tap("meatbig");
    // The piece goes one unit below the big meat, which stands at (1, 0, 1).
    EXPECT_EQ(position("gm_meat"), glm::vec3(1.0f, -1.0f, 1.0f));
    EXPECT_TRUE(exists("SoundPut"));
    // The piece is carried off first, as otherwise the second cut would leave it where it is and
    // prove nothing.
    object("gm_meat").transform().setPosition({9, 0, 9});
    run(0.5f);
    tap("meatbig");
    EXPECT_EQ(position("gm_meat"), glm::vec3(1.0f, -1.0f, 1.0f));
}

TEST_F(Repairs, signs_show_the_text_their_number_names) {
    // Pointers are kept because the array is built before play loads the scene with the
    // VariblesGlobalText script; the strings are read only afterwards, in the loop.
    const std::pair<int, const std::string*> signs[] = {
        {1, &VariblesGlobalText::NO_translate1}, {2, &VariblesGlobalText::NO_translate2}, {3, &VariblesGlobalText::Text19},
        {4, &VariblesGlobalText::Text36},        {5, &VariblesGlobalText::Text47},        {6, &VariblesGlobalText::Text48},
        {7, &VariblesGlobalText::Text52}};
    std::string scene = "{\"name\": \"GameLoad\", \"components\": [{\"script\": \"VariblesGlobalText\"}]}";
    // Numbers 0 and 8 lie just outside the table on either side, and those signs must keep the
    // text they were built with.
    for (int n = 0; n <= 8; ++n)
        scene += ",{\"name\": \"sign" + std::to_string(n) + "\", \"components\": [{\"type\": \"TextMesh\", \"text\": \"as built\"}, "
                 "{\"script\": \"Pictures\", \"Number\": " + std::to_string(n) + "}]}";
    play("game", scene);
    for (const auto& [n, text] : signs) {
        // An empty text would let a blanked sign pass the comparison below.
        EXPECT_FALSE(text->empty());
        EXPECT_EQ(object("sign" + std::to_string(n)).getComponent<eng::TextMesh>()->text, *text) << n;
    }
    EXPECT_EQ(object("sign0").getComponent<eng::TextMesh>()->text, "as built");
    EXPECT_EQ(object("sign8").getComponent<eng::TextMesh>()->text, "as built");
}

} // namespace
