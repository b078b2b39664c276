/*
 * Runs animators inside a whole engine and reads the outcome from the transforms of the parts.
 * AnimatorTest builds figures from bare objects and gives them the game's own controllers, so its
 * expected angles and state names depend on those controller files. AnimatorSceneTest loads a
 * scene that brings its own animators. Both install the animation system first; a test then sets
 * parameters, lets frames of 0.02 s pass and checks the pose or the state.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/LogCapture.h"
#include "support/Require.h"
#include "support/TestEngine.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::installAnimation(engine);
    }

    static eng::EngineConfig gameConfig() {
        eng::EngineConfig c = test::fixtureConfig("anim");
        c.resourceRoot = GAME_SOURCE_DIR;  // the game's own controllers
        return c;
    }

    /// A figure with the parts the game's controllers move.
    eng::Animator& figure(const std::string& controller, const std::vector<std::string>& parts) {
        // The root carries the animator and the parts hang under "Body", because the controllers
        // address them by paths such as "Body/LegL".
        eng::GameObject& root = engine.createObject(controller);
        eng::GameObject& body = engine.createObject("Body", &root);
        for (const auto& p : parts) engine.createObject(p, &body).transform().localPosition = {0.0f, 1.0f, 0.0f};
        auto& animator = root.addComponent<eng::Animator>();
        animator.setControllerName(controller);
        return animator;
    }
    /// Euler angles of a part, each within -180..180.
    glm::vec3 angles(eng::Animator& a, const char* part) {
        glm::vec3 e = a.gameObject().findChild(part)->transform().localEulerAngles();
        // An angle slightly below zero can come back as 350. Taking off 360 gives -10, so the
        // tests can compare signs and opposite legs.
        for (int i = 0; i < 3; ++i)
            if (e[i] > 180.0f) e[i] -= 360.0f;
        return e;
    }

    // Members are built in this order and destroyed in reverse, so the capture is in place for the
    // engine's whole life.
    testing_support::LogCapture log;
    eng::Engine engine{gameConfig()};
};

const std::vector<std::string> kHuman = {"Head", "ArmL", "ArmR", "LegL", "LegR"};
const std::vector<std::string> kDog = {"Head", "Tail", "LegFL", "LegFR", "LegBL", "LegBR"};

TEST_F(AnimatorTest, walkingSwingsTheLegsInTurn) {
    auto& grandpa = figure("human", kHuman);
    grandpa.setBool("walk", true);
    test::runFrames(engine, 40);  // the blend is over
    EXPECT_EQ(grandpa.currentState(), "walk");
    float previous = angles(grandpa, "Body/LegL").x;
    int turns = 0;
    for (int i = 0; i < 50; ++i) {  // one second: one stride
        engine.frame(0.02f);
        const glm::vec3 left = angles(grandpa, "Body/LegL"), right = angles(grandpa, "Body/LegR");
        EXPECT_NEAR(left.x, -right.x, 0.5f);  // opposite legs
        // A swing passes zero twice in one stride, once each way, wherever in the stride the count
        // begins. An angle of exactly zero counts as not positive.
        if ((left.x > 0.0f) != (previous > 0.0f)) ++turns;
        previous = left.x;
    }
    EXPECT_EQ(turns, 2);
}

TEST_F(AnimatorTest, aStunnedFigureBlendsDownAndLiesOnTheFloor) {
    auto& grandpa = figure("human", kHuman);
    engine.frame(0.02f);
    grandpa.setBool("die", true);
    test::runFrames(engine, 10);  // partway through the blend
    const float halfway = angles(grandpa, "Body").x;
    // Five degrees away from both the upright 0 and the lying -90 shows that the pose is blended
    // and does not jump.
    EXPECT_LT(halfway, -5.0f);
    EXPECT_GT(halfway, -85.0f);
    test::runFrames(engine, 20);
    EXPECT_NEAR(angles(grandpa, "Body").x, -90.0f, 0.01f);
    EXPECT_NEAR(grandpa.gameObject().findChild("Body")->transform().localPosition.y, 0.15f, 1e-4f);

    // Back up: the parts return to where the figure was built.
    grandpa.setBool("die", false);
    grandpa.setBool("idle", true);
    test::runFrames(engine, 30);
    EXPECT_NEAR(angles(grandpa, "Body").x, 0.0f, 0.01f);
}

TEST_F(AnimatorTest, theDogLeavesItsStunWhenAnotherParameterIsSetThoughDieStaysSet) {
    auto& dog = figure("dog", kDog);
    dog.setBool("die", true);
    // The state's name changes within one frame, even where the pose needs longer to follow.
    engine.frame(0.02f);
    EXPECT_EQ(dog.currentState(), "die");
    test::runFrames(engine, 10);
    EXPECT_EQ(dog.currentState(), "die");
    dog.setBool("isWalking", true);
    // Ten frames instead of one also show that the "die" still set does not pull the dog back into
    // its stun.
    test::runFrames(engine, 10);
    EXPECT_EQ(dog.currentState(), "trot");
    EXPECT_TRUE(dog.getBool("die"));
}

TEST_F(AnimatorTest, aParameterTheControllerLacksIsReportedOnce) {
    auto& grandpa = figure("human", kHuman);
    EXPECT_FALSE(grandpa.setBool("run", true));
    EXPECT_FALSE(grandpa.setBool("run", true));
    // A parameter of another type is refused like one that does not exist.
    EXPECT_FALSE(grandpa.setInteger("walk", 1));  // a bool, not an int
    // ElementsAre allows no further lines, so the three refused calls must give two messages: the
    // repeat of "run" stays silent.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no bool parameter 'run'"), HasSubstr("no int parameter 'walk'")));
}

TEST_F(AnimatorTest, aMissingControllerOrPartIsReportedAndTheFigureStaysPut) {
    auto& ghost = figure("nobody", kHuman);
    EXPECT_FALSE(ghost.setBool("walk", true));
    auto& dog = figure("dog", {"Head"});
    engine.frame(0.02f);
    // The first message is for the controller that was not found, the other five for the parts the
    // dog lacks. They come in alphabetical order of path, not in the order of kDog.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("nobody.json"), HasSubstr("no part 'Body/LegBL'"), HasSubstr("'Body/LegBR'"),
                                 HasSubstr("'Body/LegFL'"), HasSubstr("'Body/LegFR'"), HasSubstr("'Body/Tail'")));
    // The missing parts do not stop the state machine.
    EXPECT_EQ(dog.currentState(), "idle");
}

class AnimatorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::installAnimation(engine);
        // A failed ASSERT in SetUp() keeps the test body from running, so the tests need not check
        // that the scene loaded.
        ASSERT_TRUE(engine.loadSceneNow("figures"));
    }
    eng::Engine engine{test::fixtureConfig("anim")};
    eng::Transform& part(const char* path) { return test::require(engine.find(path), path).transform(); }
};

TEST_F(AnimatorSceneTest, sceneControllersInlineAndByNameDrivePoses) {
    auto* lamp = engine.find("Lamp")->getComponent<eng::Animator>();
    // Each scale is read after a single frame, so these changes have to take effect without a
    // visible blend.
    for (auto [level, scale] : {std::pair{1, 0.5f}, {3, 2.0f}, {0, 1.0f}}) {
        lamp->setInteger("level", level);
        engine.frame(0.02f);
        EXPECT_FLOAT_EQ(part("Lamp/Bulb").localScale.x, scale) << "level " << level;
    }

    auto* prize = engine.find("Prize")->getComponent<eng::Animator>();
    prize->setTrigger("spin");
    test::runFrames(engine, 13);  // a quarter turn of the swing
    // Frames fall on multiples of 0.02 s, here 0.26 s, and not exactly on the quarter turn, hence
    // the 2 degrees of tolerance.
    EXPECT_NEAR(part("Prize/Wheel").localEulerAngles().z, 90.0f, 2.0f);
    // Two more seconds let the swing end by itself; the trigger was used up and is not set again.
    test::runFrames(engine, 100);
    EXPECT_EQ(prize->currentState(), "still");
    EXPECT_NEAR(part("Prize/Wheel").localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(AnimatorSceneTest, aLegacyAnimationPlaysItsSceneClipAtStart) {
    // Nothing calls play() here: the clip has to start with the scene and be at its end position
    // after 0.5 s.
    test::runFrames(engine, 25);
    EXPECT_NEAR(part("Menu/Title").localPosition.y, 0.0f, 1e-4f);
}

} // namespace
