/*
 * Stages a catch in chapter two, follows it into the "badend" scene and checks the film there
 * against a timetable. caughtBy must come first, since it loads the chapter, waits for the scene
 * change and starts filmTime. After that play and playUntil advance the engine and filmTime
 * together; frames stepped in another way leave filmTime behind. Progress is read from the rigs'
 * state fields, the figures' static Action values and the positions of objects, with tolerances
 * counted in frames.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pursuers/FilmCameraRig.h"
#include "pursuers/FilmDog.h"
#include "pursuers/FilmFigure.h"
#include "pursuers/PursuerScene.h"
#include "pursuers/chapter1grandpa1grandpaStatics.h"
#include "pursuers/chapter1granny1grannyStatics.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

namespace {

const std::vector<std::string> kDogs = {"chapter1dog1", "chapter1dog2", "chapter1dog3"};

/// A Heavy-mode catch in chapter two, followed into the bad ending it loads; times are
/// counted from the first frame of "badend". A step of a rig ends in the frame in which its
/// timer falls below zero, so each step before a moment may shift it by up to a frame.
class BadEnd : public test::PursuerScene {
protected:
    float filmTime = 0.0f;

    void caughtBy(const std::string& pursuer) {
        load("game2", 2);
        // With the other pursuers gone, the catch can only be by the one named, and that decides
        // which film survives.
        keepOnly({pursuer.c_str()});
        stage(pursuer, -5.0f, 8.0f);
        playerFrom(pursuer, 1.5f, 0.0f);
        ASSERT_TRUE(runUntil([&] { return engine.scene().name() == "badend"; }, 8.0f)) << "the catch loads the film";
        // The new scene gets its first frame here, which is why filmTime starts at one frame and
        // not at zero.
        frame();
        filmTime = kDt;
    }
    void play(float seconds) {
        run(seconds);
        // Adds the time of whole frames rather than the seconds asked for, so filmTime does not
        // drift from the engine. With a kDt of 0.02, asking for 0.055 s gives 2.75 + 0.5, cut to 3
        // frames, and adds 0.06.
        filmTime += static_cast<float>(static_cast<int>(seconds / kDt + 0.5f)) * kDt;
    }
    /// Plays on until the condition holds; the film time then, or a negative time if it never came.
    template <class F>
    float playUntil(F&& condition, float seconds) {
        // The condition is tested before a frame is stepped, so one that already holds returns at
        // once without moving the film. The limit counts from the call, not from the start of the
        // film.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            if (condition()) return filmTime;
            frame();
            filmTime += kDt;
        }
        return condition() ? filmTime : -1.0f;
    }
    // An inactive object counts as missing here, which lets the tests use this for things that are
    // hidden as well as for things removed.
    bool exists(const std::string& name) { return engine.find(name) != nullptr; }
    FilmDog& dog(const std::string& name) { return script<FilmDog>(name); }
    FilmCameraRig& rig(const std::string& name) { return script<FilmCameraRig>(name); }
};

TEST_F(BadEnd, a_catch_by_the_grandpa_plays_only_his_film_the_dogs_run_at_the_whistle_and_one_kills) {
    caughtBy("GrandPA");
    EXPECT_TRUE(exists("chapter1grandpa1"));
    EXPECT_TRUE(exists("chapter1grandpa1grandpa"));
    EXPECT_FALSE(exists("chapter1granny1")) << "the granny's film removed itself";
    EXPECT_FALSE(exists("chapter1granny1granny"));
    EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);

    std::vector<glm::vec3> start;
    for (const std::string& d : kDogs) start.push_back(position(d));
    const float whistle = playUntil([&] { return VariblesGlobal::BadEndDog1 == 1; }, 16.0f);
    EXPECT_NEAR(whistle, 15.0f, 9 * kDt);
    // The whistle has only just come, so the dogs must still be where they were at the start; any
    // running before it would show here.
    for (std::size_t i = 0; i < kDogs.size(); ++i)
        EXPECT_LT(glm::distance(position(kDogs[i]), start[i]), 0.05f) << kDogs[i] << " stood until the whistle";
    EXPECT_EQ(chapter1grandpa1grandpaStatics::Action, 2) << "he walked up 2 m and looks around";

    play(2.0f);
    EXPECT_EQ(chapter1grandpa1grandpaStatics::Action, 3) << "and stands";
    const glm::vec3 master = position("GrandPa1");
    for (std::size_t i = 0; i < kDogs.size(); ++i) {
        EXPECT_EQ(dog(kDogs[i]).Action, 2) << kDogs[i];
        // Compares distances to the master and not positions, so a dog passes only if it came at
        // least 1 unit closer to him.
        EXPECT_LT(glm::distance(position(kDogs[i]), master), glm::distance(start[i], master) - 1.0f)
            << kDogs[i] << " runs to its master";
    }
    const float death = playUntil([&] { return exists("mPanelDead"); }, 5.0f);
    EXPECT_NEAR(death, 20.7f, 10 * kDt);
    EXPECT_EQ(dog("chapter1dog2").Action, 4);
    EXPECT_EQ(dog("chapter1dog2").AnimT2, "isAttacking");
    EXPECT_EQ(object("mPanelDead").parent(), &object("Canvas"));
    EXPECT_EQ(rig("chapter1grandpa1").StateDeath, 1) << "the fall was heard at 20.2 s";
}

TEST_F(BadEnd, the_grandpas_rig_is_dragged_thrown_down_and_left_lying) {
    caughtBy("GrandPA");
    const glm::vec3 from = position("chapter1grandpa1");
    play(11.9f);
    // Moving 0.8 units a second along -z for 11.9 s makes 9.52 units. The check stops just before
    // 12 s, when the push ends the dragging.
    EXPECT_NEAR(position("chapter1grandpa1").z, from.z - 0.8f * 11.9f, 0.1f) << "dragged backward";
    EXPECT_EQ(rig("chapter1grandpa1").StateAddForce, 0);
    const float thrown = playUntil([&] { return rig("chapter1grandpa1").StateAddForce == 1; }, 1.0f);
    EXPECT_NEAR(thrown, 12.0f, 7 * kDt);
    EXPECT_EQ(chapter1grandpa1grandpaStatics::Action, 1) << "he starts walking";
    const glm::vec3 dropped = position("chapter1grandpa1");
    play(1.2f);
    const glm::vec3 lying = position("chapter1grandpa1");
    EXPECT_GT(glm::distance(lying, dropped), 0.3f) << "the push threw him";
    EXPECT_LT(lying.y, dropped.y);
    play(4.0f);
    EXPECT_LT(glm::distance(position("chapter1grandpa1"), lying), 0.01f) << "lying still without a body";
}

TEST_F(BadEnd, a_catch_by_the_granny_plays_only_her_film_and_the_dogs_stand) {
    caughtBy("GrandMA");
    EXPECT_TRUE(exists("chapter1granny1"));
    EXPECT_TRUE(exists("chapter1granny1granny"));
    EXPECT_FALSE(exists("chapter1grandpa1"));
    EXPECT_FALSE(exists("chapter1grandpa1grandpa"));
    std::vector<glm::vec3> start;
    for (const std::string& d : kDogs) start.push_back(position(d));

    const float attack = playUntil([&] { return chapter1granny1grannyStatics::Action == 1; }, 20.0f);
    EXPECT_NEAR(attack, 19.14f, 10 * kDt);
    // Her attack begins at about 19.14 s and the panel follows 3.2 s later. The tolerance grows
    // from 10 to 13 frames because more steps lie before it.
    const float death = playUntil([&] { return exists("mPanelDead"); }, 5.0f);
    EXPECT_NEAR(death, 22.34f, 13 * kDt);
    EXPECT_EQ(script<FilmFigure>("chapter1granny1granny").AnimT2, "attack");
    EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);
    for (std::size_t i = 0; i < kDogs.size(); ++i) {
        EXPECT_EQ(dog(kDogs[i]).Action, 0);
        EXPECT_EQ(dog(kDogs[i]).AnimT2, "isWalking2");
        EXPECT_LT(glm::distance(position(kDogs[i]), start[i]), 0.05f) << kDogs[i] << " never ran";
    }
}

TEST_F(BadEnd, the_grannys_rig_is_dragged_lifted_and_kicked_aside) {
    caughtBy("GrandMA");
    FilmCameraRig& r = rig("chapter1granny1");
    const glm::vec3 from = position("chapter1granny1");
    ASSERT_GE(playUntil([&] { return r.StateLook == 7; }, 19.0f), 0.0f);
    // At 2 units a second, 17.5 s make 35 units along +x; the tolerance of 4 * kDt is the way
    // covered in two frames.
    EXPECT_NEAR(position("chapter1granny1").x, from.x + 2.0f * 17.5f, 4 * kDt) << "dragged 17.5 s, then held";
    const float y = position("chapter1granny1").y;
    ASSERT_GE(playUntil([&] { return r.StateLook == 8; }, 2.0f), 0.0f);
    // Lifting at 0.8 units a second for 1.1 s raises the rig by 0.88.
    EXPECT_NEAR(position("chapter1granny1").y, y + 0.8f * 1.1f, 2 * kDt) << "lifted";
    const glm::vec3 lifted = position("chapter1granny1");
    ASSERT_GE(playUntil([&] { return r.StateAddForce == 1; }, 2.5f), 0.0f);
    EXPECT_EQ(r.StateLook, 10);
    play(1.0f);
    EXPECT_GT(glm::distance(position("chapter1granny1"), lifted), 0.3f) << "the kick threw him";
}

TEST_F(BadEnd, a_step_shorter_than_a_frame_lasts_one_frame) {
    caughtBy("GrandMA");
    ASSERT_GE(playUntil([&] { return rig("chapter1granny1").StateLook == 8; }, 20.0f), 0.0f);
    // A frame of 0.05 s takes the 0.04 s timer to -0.01, which ends the step and starts the next.
    // The engine is stepped directly, so filmTime is no longer right after this and is not read
    // again.
    engine.frame(0.05f);
    EXPECT_EQ(rig("chapter1granny1").StateLook, 9) << "the 0.04 s step is over";
    EXPECT_EQ(chapter1granny1grannyStatics::Action, 1) << "and the next one acts in the same frame";
    engine.frame(0.05f);
    EXPECT_EQ(rig("chapter1granny1").StateLook, 9) << "which does not end it";
}

TEST_F(BadEnd, the_death_panel_hides_its_button_for_five_seconds_and_it_leads_to_the_menu) {
    caughtBy("GrandMA");
    ASSERT_GE(playUntil([&] { return exists("mPanelDead"); }, 23.0f), 0.0f);
    const float shown = filmTime;
    EXPECT_FALSE(exists("MainMenu")) << "hidden from the frame the panel comes in";
    // A plain find would miss the label while the button is hidden, so the search includes
    // inactive objects.
    eng::GameObject* label = engine.scene().findIncludingInactive("TextMainMenu");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getComponent<eng::ui::Text>()->text, VariblesGlobalText::Text31);
    const float button = playUntil([&] { return exists("MainMenu"); }, 6.0f);
    EXPECT_NEAR(button - shown, 5.0f, 0.05f);

    ASSERT_TRUE(object("MainMenu").getComponent<eng::ui::Button>()->click());
    // The click is given a frame to take effect before the scene's name is read.
    frame();
    EXPECT_EQ(engine.scene().name(), "main");
}

} // namespace
