/*
 * Plays legacy clips on objects in a running engine and checks what they move, fade and call. A
 * clip is parsed from JSON, added to the animation component, started by name and advanced by
 * frames of 0.02 s. Its events reach scripts in two ways: EventLog receives the function name
 * through onAnimationEvent(), while AnimationTarget offers operations registered by name, found on
 * the animated object or on the target the event names. Problems go to the log, and the tests
 * expect one line for each, even when a looping clip meets it again and again.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// A script that records the animation events it takes.
class EventLog : public eng::Component, public eng::IAnimationEventReceiver {
public:
    // The engine time is kept with each name, so a test can check when an event came as well as
    // that it came.
    std::vector<std::pair<std::string, float>> calls;
    // Runs inside the event, after it is recorded, so a test can act in the middle of a clip's
    // playback. It may be left empty.
    std::function<void(const std::string&)> onEvent;
    bool onAnimationEvent(const std::string& function) override {
        // False tells the caller that this script does not take the event. The last test uses this
        // name to get the message about an event without a receiver.
        if (function == "unknown") return false;
        calls.emplace_back(function, engine().time().time);
        if (onEvent) onEvent(function);
        return true;
    }
};

/// A script whose operations the scenes bind, as the menus' scripts are.
class AnimationTarget : public eng::Component {
public:
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void LoadScene(const std::string& name) { calls.push_back("LoadScene " + name); }
};

} // namespace

// These make the script reachable by text: addTarget() looks up "AnimationTarget", and clip events
// call "Open" and "LoadScene" by name.
ENG_REGISTER_COMPONENT(AnimationTarget)
ENG_REGISTER_ACTION(AnimationTarget, Open)
ENG_REGISTER_ACTION(AnimationTarget, LoadScene)

namespace {

AnimationTarget& addTarget(eng::GameObject& object) {
    // The object comes from the registry by its name, so the registration above has to exist. The
    // cast is valid because that entry creates an AnimationTarget.
    return static_cast<AnimationTarget&>(
        object.addComponent(eng::ComponentRegistry::instance().find("AnimationTarget")->create()));
}

class LegacyAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::installAnimation(engine);
        engine.createObject("Door", &panel);
        // The log sits on the panel, the object most clips here are played on, so events without a
        // target arrive at it.
        events = &panel.addComponent<EventLog>();
    }

    eng::LegacyClip clip(const std::string& name, const char* text) {
        std::string error;
        auto c = eng::LegacyClip::parse(name, nlohmann::json::parse(text), error);
        EXPECT_TRUE(c) << error;
        return c.value();
    }

    testing_support::LogCapture log;
    eng::Engine engine{test::fixtureConfig("core")};
    // Created through the engine, so it has to be declared after it.
    eng::GameObject& panel = engine.createObject("Panel");
    EventLog* events = nullptr;
};

// One second long: the door slides from x 0 to 2 and turns from 0 to 90 degrees, with the event at
// the middle.
constexpr const char* kOpen = R"({
    "tracks": [{"path": "Door", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 0, 0]]]},
               {"path": "Door", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}],
    "events": [{"time": 0.5, "function": "halfway"}]})";

TEST_F(LegacyAnimationTest, aClipMovesItsChildAndCallsItsEventOnceAtItsTime) {
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    anim.addClip(clip("open", kOpen));
    ASSERT_TRUE(anim.play("open"));
    eng::GameObject* door = panel.findChild("Door");

    test::runFrames(engine, 25);  // 0.5 s
    // Half of the clip has passed, so linear keys give x = 1 and 45 degrees.
    EXPECT_NEAR(door->transform().localPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 1e-3f);
    // The recorded time equals the present time, so the event came in the very last of the 25
    // frames and not earlier.
    EXPECT_THAT(events->calls, ElementsAre(std::pair<std::string, float>("halfway", engine.time().time)));

    // 75 frames make 1.5 s, well past the end, where neither a second call nor a further move may
    // come.
    test::runFrames(engine, 50);
    EXPECT_EQ(events->calls.size(), 1u);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_NEAR(door->transform().localPosition.x, 2.0f, 1e-4f);  // stays at the end
}

TEST_F(LegacyAnimationTest, anEventCanStartTheNextClip) {
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    // Both events lie at 0.2 s. "next" is listed first and starts the other clip while this one is
    // still handling its events, so "late" must be dropped.
    anim.addClip(clip("first", R"({"events": [{"time": 0.2, "function": "next"}, {"time": 0.2, "function": "late"}]})"));
    anim.addClip(clip("second", R"({"events": [{"time": 0, "function": "started"}, {"time": 0.1, "function": "done"}]})"));
    events->onEvent = [&](const std::string& f) {
        if (f == "next") anim.play("second");
    };
    anim.play("first");
    // 0.4 s is enough for the 0.2 s until "next" and the 0.1 s that "second" lasts.
    test::runFrames(engine, 20);
    // "late" belonged to the clip that the event replaced.
    ASSERT_EQ(events->calls.size(), 3u);
    EXPECT_EQ(events->calls[0].first, "next");
    // The new clip must not skip its event at time 0, although it was started in the middle of a
    // frame.
    EXPECT_EQ(events->calls[1].first, "started");
    EXPECT_EQ(events->calls[2].first, "done");
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(LegacyAnimationTest, aLoopingClipCallsItsEventEveryRound) {
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    anim.addClip(clip("blink", R"({"wrapMode": "loop", "length": 0.5, "events": [{"time": 0.25, "function": "tick"}]})"));
    anim.play("blink");
    // One second holds two rounds of 0.5 s, with the event at 0.25 s and 0.75 s.
    test::runFrames(engine, 50);
    EXPECT_EQ(events->calls.size(), 2u);
    EXPECT_TRUE(anim.isPlaying("blink"));
    anim.stop();
    // Without the stop, this second would add two more calls.
    test::runFrames(engine, 50);
    EXPECT_EQ(events->calls.size(), 2u);
}

TEST_F(LegacyAnimationTest, interfaceClipsFadeGroupsAndGraphicsAndMoveAnchoredPositions) {
    eng::GameObject& door = *panel.findChild("Door");
    auto& group = panel.addComponent<eng::ui::CanvasGroup>();
    auto& image = door.addComponent<eng::ui::Image>();
    auto& rect = door.addComponent<eng::ui::RectTransform>();
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    anim.addClip(clip("fade", R"({"tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.4, 0]]},
                                             {"path": "Door", "property": "alpha", "keys": [[0, 0], [0.4, 1]]},
                                             {"path": "Door", "property": "position", "keys": [[0, [0, 0, 0]], [0.4, [100, -50, 7]]]}]})"));
    anim.play("fade");
    test::runFrames(engine, 10);
    // 0.2 s is half of the 0.4 s fade, so the group going from 1 to 0 and the image going from 0
    // to 1 are both at 0.5. The position is halfway too: 100 gives 50 and -50 gives -25.
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, -25.0f, 1e-3f);
    // On an object with a RectTransform the position track drives the anchored position instead of
    // the local one, and the 7 given for z does not show up in the local position either.
    EXPECT_EQ(door.transform().localPosition, glm::vec3(0.0f));
}

TEST_F(LegacyAnimationTest, eventsCallTheBoundOperationsOfTheirTargetOrOfTheAnimatedObject) {
    auto& menu = addTarget(engine.createObject("Menu"));
    eng::GameObject& shutter = engine.createObject("Shutter");
    auto& own = addTarget(shutter);
    auto& anim = shutter.addComponent<eng::LegacyAnimation>();
    // The first event names its target and goes to "Menu". The second names none and goes to the
    // object the clip plays on, so each script must record only its own call.
    anim.addClip(clip("close", R"({"length": 0.2, "events": [
        {"time": 0.05, "function": "LoadScene", "target": "Menu", "argument": "chapters"},
        {"time": 0.1, "function": "Open"}]})"));
    anim.play("close");
    test::runFrames(engine, 15);
    EXPECT_THAT(menu.calls, ElementsAre("LoadScene chapters"));
    EXPECT_THAT(own.calls, ElementsAre("Open"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LegacyAnimationTest, anEventForAMissingTargetOrWithAWrongArgumentIsReportedOnce) {
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    addTarget(engine.createObject("Menu"));
    // One event names an object that does not exist, the other passes a number to an operation
    // that takes text.
    anim.addClip(clip("bad", R"({"wrapMode": "loop", "length": 0.1, "events": [
        {"time": 0.02, "function": "Open", "target": "Nowhere"},
        {"time": 0.05, "function": "LoadScene", "target": "Menu", "argument": 3}]})"));
    anim.play("bad");
    // 0.6 s is about six rounds of the 0.1 s loop, yet each problem may be logged only once.
    test::runFrames(engine, 30);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no object 'Nowhere'"), HasSubstr("'LoadScene'")));
    std::string error;
    // An unknown key such as "to" is refused when the clip is parsed, with a message that mentions
    // "target".
    EXPECT_FALSE(eng::LegacyClip::parse("x", nlohmann::json::parse(R"({"events": [{"time": 0, "function": "A", "to": "B"}]})"), error));
    EXPECT_THAT(error, HasSubstr("\"target\""));
}

TEST_F(LegacyAnimationTest, reportsMissingClipsTargetsAndReceiversOnceEach) {
    auto& anim = panel.addComponent<eng::LegacyAnimation>();
    // The panel has no child "Window", and EventLog turns down "unknown", so every round of the
    // loop meets both problems again.
    anim.addClip(clip("broken", R"({"wrapMode": "loop", "length": 0.1,
        "tracks": [{"path": "Window", "property": "scale", "keys": [[0, [1, 1, 1]]]}],
        "events": [{"time": 0.05, "function": "unknown"}]})"));
    // A missing clip makes play() return false each time, but only the first call leaves a
    // message.
    EXPECT_FALSE(anim.play("missing"));
    EXPECT_FALSE(anim.play("missing"));
    anim.play("broken");
    test::runFrames(engine, 30);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no clip 'missing'"), HasSubstr("no object 'Window'"),
                                 HasSubstr("'unknown' of clip 'broken'")));
}

} // namespace
