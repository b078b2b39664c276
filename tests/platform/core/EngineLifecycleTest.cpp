/*
 * Drives the engine over the "core" fixture scenes and checks the order and timing of component
 * hooks, destruction, scene loads, lookups and templates. Recorder components placed by the scene
 * files append each hook to one shared list, and the tests compare that list after a given number
 * of frames. Activation runs hooks at once, while destroy and loadScene take effect at the end of
 * the frame. The later tests build their own engine and, where they expect errors, catch the log
 * lines through a temporary sink.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "support/TestEngine.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Shared by all recorders in the program. Tests without the EngineLifecycle fixture add to it too,
// so SetUp has to clear it before a test relies on its contents.
std::vector<std::string> calls;

/// Records the order of the hooks it receives.
class Recorder : public eng::Component {
public:
    std::string label;
    int count = 0;
    float speed = 0.0f;
    glm::vec3 offset{0.0f};
    eng::GameObject* target = nullptr;
    int updates = 0;

    void awake() override { calls.push_back(label + ".awake"); }
    void onEnable() override { calls.push_back(label + ".enable"); }
    void onDisable() override { calls.push_back(label + ".disable"); }
    void start() override { calls.push_back(label + ".start"); }
    void update() override {
        // Only the first update is listed, so the expected sequences do not depend on how many
        // frames a test runs.
        if (updates++ == 0) calls.push_back(label + ".update");
    }
    void onDestroy() override { calls.push_back(label + ".destroy"); }
};

// Stands for a script's static variable. The engine knows nothing of it, and a scene load must
// leave it as it is.
int startValue = 7;

} // namespace

// The strings are the field names the scene files use, and a name not listed is refused at load. A
// value of the wrong type is refused as well, and target is given as an object's name, looked up
// in the scene.
ENG_REGISTER_COMPONENT(Recorder, eng::field("label", &Recorder::label), eng::field("count", &Recorder::count),
                       eng::field("speed", &Recorder::speed), eng::field("offset", &Recorder::offset),
                       eng::field("target", &Recorder::target))

class EngineLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        eng::Log::setQuiet(true);
        eng::Log::setSink([this](eng::Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The sink writes to log, which is destroyed before engine because it is declared after it.
    // Taking the sink out here keeps anything logged while the engine shuts down from reaching a
    // dead vector.
    void TearDown() override {
        eng::Log::setSink({});
        eng::Log::setQuiet(false);
    }
    eng::Engine engine{test::fixtureConfig("core")};
    std::vector<std::string> log;

    // Returns one recorder's hooks in order, without the label. The dot is part of the match, so
    // "root" does not pick up a label that merely begins with it, and an empty label finds entries
    // such as ".awake".
    std::vector<std::string> callsOf(const std::string& label) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(label + ".", 0) == 0) out.push_back(c.substr(label.size() + 1));
        return out;
    }
};

TEST_F(EngineLifecycle, awake_and_enable_come_at_load_start_once_before_the_first_update) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_THAT(callsOf("root"), ElementsAre("awake", "enable"));
    // Three frames run, yet start must appear once; update appears once because Recorder lists
    // only its first.
    test::runFrames(engine, 3);
    EXPECT_THAT(callsOf("root"), ElementsAre("awake", "enable", "start", "update"));
    // Every awake of the scene comes before any start.
    auto lastAwake = std::find(calls.rbegin(), calls.rend(), "placed.awake");
    // base() of the reverse iterator points one past the entry it found. An awake at index 3
    // therefore counts as 4, which must still be below the index of the first start.
    auto firstStart = std::find(calls.begin(), calls.end(), "root.start");
    EXPECT_LT(std::distance(calls.begin(), lastAwake.base()), std::distance(calls.begin(), firstStart));
}

TEST_F(EngineLifecycle, an_inactive_object_wakes_only_when_shown) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    test::runFrames(engine, 1);
    // Not even awake has run, so a script on a hidden object cannot count on its own setup before
    // it is first shown.
    EXPECT_TRUE(callsOf("hidden").empty());
    engine.scene().findIncludingInactive("Hidden")->setActive(true);
    EXPECT_THAT(callsOf("hidden"), ElementsAre("awake", "enable"));
    test::runFrames(engine, 1);
    EXPECT_THAT(callsOf("hidden"), ElementsAre("awake", "enable", "start", "update"));
    // Hiding and showing again adds only disable and enable, since awake and start run once in a
    // component's life. The next line needs findIncludingInactive because find skips the object
    // once it is hidden.
    engine.scene().find("Hidden")->setActive(false);
    engine.scene().findIncludingInactive("Hidden")->setActive(true);
    test::runFrames(engine, 1);
    EXPECT_THAT(callsOf("hidden"), ElementsAre("awake", "enable", "start", "update", "disable", "enable"));
}

TEST_F(EngineLifecycle, destroy_happens_at_the_end_of_the_frame) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    test::runFrames(engine, 1);
    eng::GameObject* root = engine.find("Root");
    eng::WeakObject weak(root);
    // This only marks the object: its hooks wait for the end of the frame, but weak handles give
    // null from now on. The children go with it, as the checks on "child" show.
    engine.destroy(*root);
    EXPECT_TRUE(callsOf("root").back() == "update");  // nothing yet
    EXPECT_EQ(weak.get(), nullptr) << "a destroyed object is no longer handed out";
    test::runFrames(engine, 1);
    EXPECT_THAT(callsOf("root"), ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
    EXPECT_THAT(callsOf("child").back(), "destroy");
    EXPECT_EQ(engine.find("Root"), nullptr);
    EXPECT_EQ(engine.find("Child"), nullptr);
}

TEST_F(EngineLifecycle, destroy_after_a_delay_waits_for_scaled_time) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    engine.destroy(*engine.find("Canvas"), 1.0f);
    // 49 frames leave the object alive and the 50th removes it, which fits 0.02 s a frame: 0.98 s
    // is short of the delay, 1.00 s reaches it.
    test::runFrames(engine, 49);
    EXPECT_NE(engine.find("Canvas"), nullptr);
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.find("Canvas"), nullptr);
}

TEST_F(EngineLifecycle, a_scene_load_waits_for_the_frame_end_and_keeps_the_statics) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    startValue = 42;
    // Unlike loadSceneNow, this only asks for the load. The old scene stays current until the
    // frame ends, so code later in the same frame still works on it.
    engine.loadScene("second");
    EXPECT_EQ(engine.scene().name(), "first");
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.scene().name(), "second");
    EXPECT_EQ(engine.scene().buildIndex(), 1);
    EXPECT_EQ(callsOf("root").back(), "destroy");
    // No start yet: the new scene arrives after this frame's updates, and its first start belongs
    // to the next frame.
    EXPECT_THAT(callsOf("other"), ElementsAre("awake", "enable"));
    EXPECT_EQ(startValue, 42);
    // Scenes can be asked for by build index as well as by name; "second" reported 1 above, and 0
    // is "first".
    engine.loadScene(0);
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.scene().name(), "first");
}

TEST_F(EngineLifecycle, a_component_added_at_run_time_wakes_at_once_and_starts_next_frame) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    test::runFrames(engine, 1);
    // awake and enable run inside addComponent, before the caller can set a field. start waits for
    // the next frame, so it is the first hook to see the label given below.
    auto& r = engine.find("Canvas")->addComponent<Recorder>();
    r.label = "late";  // awake already ran with the empty label
    EXPECT_THAT(callsOf(""), ElementsAre("awake", "enable"));
    test::runFrames(engine, 1);
    EXPECT_THAT(callsOf("late"), ElementsAre("start", "update"));
}

TEST(EngineFind, finds_active_objects_by_name_path_and_tag) {
    eng::Engine engine{test::fixtureConfig("core")};
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_NE(engine.find("Child"), nullptr);
    EXPECT_NE(engine.find("Root/Child"), nullptr);
    EXPECT_EQ(engine.find("Hidden"), nullptr) << "hidden objects are not found";
    EXPECT_NE(engine.scene().findIncludingInactive("Hidden"), nullptr);
    EXPECT_EQ(engine.findAllWithTag("Holder").size(), 1u);
    engine.scene().findIncludingInactive("Hidden")->setActive(true);
    // Root and Hidden both carry the tag, but hidden objects are not counted, so showing Hidden
    // raises the result from 1 to 2.
    EXPECT_EQ(engine.findAllWithTag("Holder").size(), 2u);
    // With Root hidden no holder is found, though Hidden itself was just switched on. Hidden
    // therefore sits below Root, and an object counts as active only if its parents are too.
    engine.find("Root")->setActive(false);
    EXPECT_EQ(engine.find("Child"), nullptr) << "a hidden parent hides its children";
    EXPECT_EQ(engine.findWithTag("Holder"), nullptr);
}

TEST(EngineScene, fields_transforms_and_references_come_from_the_file) {
    eng::Engine engine{test::fixtureConfig("core")};
    ASSERT_TRUE(engine.loadSceneNow("first"));
    eng::GameObject* root = engine.find("Root");
    auto* r = root->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 2);
    EXPECT_FLOAT_EQ(r->speed, 1.5f);
    EXPECT_EQ(r->offset, glm::vec3(0, 1, 0));
    // A reference may point at an object that is inactive at load, so resolving it must not go
    // through the active-only find.
    EXPECT_EQ(r->target, engine.scene().findIncludingInactive("Hidden"));
    EXPECT_EQ(root->tag(), "Holder");
    glm::vec3 childWorld = engine.find("Child")->transform().position();
    EXPECT_NEAR(childWorld.z, 4.0f, 1e-5f);
    EXPECT_EQ(engine.scene().settings()["ambient"][0], 0.1);
}

TEST(EngineTemplates, a_copy_keeps_its_local_placement_under_the_parent) {
    eng::Engine engine{test::fixtureConfig("core")};
    ASSERT_TRUE(engine.loadSceneNow("first"));
    eng::GameObject* canvas = engine.find("Canvas");
    // Moving the parent first tells the two placement rules apart. Keeping the local position
    // gives the box a world x of 10; keeping the world position would have left it a local x of
    // -10.
    canvas->transform().localPosition = {10, 0, 0};
    eng::GameObject* box = engine.instantiate("UI/infobox", canvas);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), canvas);
    EXPECT_EQ(box->transform().localPosition, glm::vec3(0, 1, 0));
    EXPECT_NEAR(box->transform().position().x, 10.0f, 1e-5f);
    EXPECT_NE(engine.find("Canvas/infobox/infoboxText"), nullptr);
    // The scene's own instance took its overrides.
    eng::GameObject* placed = engine.find("PlacedBox");
    ASSERT_NE(placed, nullptr);
    // The label and position differ from a plain copy because the scene file's overrides are
    // applied on top of the template.
    EXPECT_EQ(placed->getComponent<Recorder>()->label, "placed");
    EXPECT_EQ(placed->transform().localPosition, glm::vec3(5, 0, 0));
}

TEST(EngineTemplates, a_missing_or_broken_template_gives_null_and_one_line) {
    eng::Engine engine{test::fixtureConfig("core")};
    std::vector<std::string> log;
    eng::Log::setQuiet(true);
    eng::Log::setSink([&](eng::Log::Level, std::string_view line) { log.emplace_back(line); });
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_EQ(engine.instantiate("UI/nothing"), nullptr);
    EXPECT_EQ(engine.instantiate("Broken"), nullptr);
    // The sink refers to the local vector, so it is removed before the ASSERT below, which can
    // leave the function early.
    eng::Log::setSink({});
    eng::Log::setQuiet(false);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], HasSubstr("UI/nothing"));
    EXPECT_THAT(log[1], HasSubstr("field 'count' of 'Recorder'"));
}

// A scene file that must fail to load, named without its extension, and a piece of text its log
// line must contain.
struct BadScene {
    const char* name;
    const char* expected;
};

class EngineBadScenes : public ::testing::TestWithParam<BadScene> {};

TEST_P(EngineBadScenes, fail_with_one_line_and_keep_the_running_scene) {
    eng::Engine engine{test::fixtureConfig("core")};
    std::vector<std::string> log;
    eng::Log::setQuiet(true);
    eng::Log::setSink([&](eng::Log::Level, std::string_view line) { log.emplace_back(line); });
    // A good scene has to be running first, so that the checks can tell it survived. The bad load
    // fails at the end of the frame, leaves exactly one line that names the file, and changes
    // nothing else.
    ASSERT_TRUE(engine.loadSceneNow("second"));
    engine.loadScene(GetParam().name);
    test::runFrames(engine, 1);
    eng::Log::setSink({});
    eng::Log::setQuiet(false);
    EXPECT_EQ(engine.scene().name(), "second");
    EXPECT_NE(engine.find("Other"), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr(std::string(GetParam().name) + ".json"));
    EXPECT_THAT(log[0], HasSubstr(GetParam().expected));
}

// The scene name also becomes the test's suffix, where GoogleTest accepts only letters, digits and
// underscores. The "missing" case has no file behind it and so covers the read error.
INSTANTIATE_TEST_SUITE_P(
    Files, EngineBadScenes,
    ::testing::Values(BadScene{"badjson", "not valid JSON"},
                      BadScene{"unknownscript", "object 'A/B': unknown script 'NoSuchScript'"},
                      BadScene{"unknownfield", "object 'A': unknown field 'Lock' of 'Recorder'"},
                      BadScene{"wrongtype", "field 'count' of 'Recorder': expected a whole number"},
                      BadScene{"badref", "field 'target': no object named 'Nowhere'"},
                      BadScene{"missing", "cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });
