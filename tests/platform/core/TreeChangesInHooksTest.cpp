/*
 * Changes the scene tree from inside component hooks and checks that the engine still gives each
 * object the right hooks, the right number of times. TreeHook components append "Object.hook" to
 * the shared list and perform one action in a chosen hook. The parameterised cases load a scene,
 * arm one actor with actNextFrame, which also runs the frame, and then read the list through count
 * and before. The remaining cases act while a scene wakes or while a parent is shown or hidden.
 * The list is global, so SetUp empties it before any scene loads.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/Require.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string> seen;  // "Object.hook", in the order the hooks came

/// Logs every hook it gets and, in the hook named by `when`, changes the tree once.
class TreeHook : public eng::Component {
public:
    // Left empty it matches no hook, so the component just logs.
    std::string when;
    std::string action;
    // Must be set for the actions that name a target, which use it without a check.
    eng::GameObject* target = nullptr;
    std::string scene;

    void awake() override { hook("awake"); }
    void onEnable() override { hook("enable"); }
    void start() override { hook("start"); }
    void update() override { hook("update"); }
    void onTriggerEnter(eng::GameObject&) override { hook("trigger"); }
    void onDisable() override { hook("disable"); }
    void onDestroy() override { hook("destroy"); }

private:
    // Keeps a hook that comes again, such as update, from repeating the action in later frames.
    bool acted_ = false;

    void hook(const std::string& name) {
        // Logged before the action, so hooks set off by the action appear after the one that
        // caused them.
        seen.push_back(gameObject().name() + "." + name);
        if (acted_ || when != name) return;
        // Set before acting, because the action can bring further hooks to this same object while
        // it is still running.
        acted_ = true;
        // The new component has an empty when, so it does not make further objects in turn.
        if (action == "make") engine().createObject("Made").addComponent<TreeHook>();
        if (action == "make-child") engine().createObject("Made", &gameObject()).addComponent<TreeHook>();
        if (action == "destroy-target") engine().destroy(*target);
        if (action == "leave-parent") gameObject().setParent(nullptr);
        if (action == "target-to-root") target->setParent(nullptr);
        if (action == "hide-target") target->setActive(false);
        // This is a request, served at the end of a frame, unlike loadSceneNow, which the tests
        // use to load at once.
        if (action == "load-scene") engine().loadScene(scene);
    }
};

} // namespace

// Registered so that scene files can set the fields. The scenes that act while waking need this,
// since a test gets no chance to arm a hook before the load is over.
ENG_REGISTER_COMPONENT(TreeHook, eng::field("when", &TreeHook::when), eng::field("action", &TreeHook::action),
                       eng::field("target", &TreeHook::target), eng::field("scene", &TreeHook::scene))

namespace {

class TreeChangesInHooks : public ::testing::Test {
protected:
    eng::Engine engine{test::fixtureConfig("core")};

    void SetUp() override {
        seen.clear();
        // A global setting, so TearDown has to switch it back for the tests that follow.
        eng::Log::setQuiet(true);
        // The trigger hook comes from physics, which is installed before a scene is loaded.
        eng::installPhysics(engine);
    }
    void TearDown() override { eng::Log::setQuiet(false); }

    void load(const char* scene) { ASSERT_TRUE(engine.loadSceneNow(scene)) << scene; }
    eng::GameObject& object(const char* name) { return test::require(engine, name); }
    TreeHook& hook(const char* name) { return test::require<TreeHook>(object(name), "TreeHook"); }
    void frame() { engine.frame(0.02f); }

    // Compares whole entries, so "First.start" does not count another object's start.
    static int count(const std::string& entry) { return static_cast<int>(std::count(seen.begin(), seen.end(), entry)); }
    // True when some b follows the first a, and false when a never came. An earlier b is not ruled
    // out.
    static bool before(const std::string& a, const std::string& b) {
        auto first = std::find(seen.begin(), seen.end(), a);
        return first != seen.end() && std::find(first, seen.end(), b) != seen.end();
    }
};

// Each hook that scripts change the tree from, with the object of "hooks" that acts in it and
// what brings the hook about in the next frame.
struct Moment {
    const char* when;
    const char* actor;
};

// Lets the test framework print a case as "First in update".
void PrintTo(const Moment& m, std::ostream* os) { *os << m.actor << " in " << m.when; }

class TreeChangesFromAHook : public TreeChangesInHooks, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        // The base goes first, so that the list is empty and physics is there when the scene
        // loads.
        TreeChangesInHooks::SetUp();
        load("hooks");
    }
    /// The actor does the action in its hook during the next frame.
    void actNextFrame(const char* action, const char* target = nullptr, const char* scene = "") {
        TreeHook& actor = hook(GetParam().actor);
        actor.when = GetParam().when;
        actor.action = action;
        actor.target = target ? &object(target) : nullptr;
        actor.scene = scene;
        // Held as a string so that the comparisons below look at the text, not at pointers.
        const std::string when = GetParam().when;
        // Start and update come by themselves in the next frame. A trigger needs Mover placed
        // inside Zone, and a destroy hook needs the actor marked for destruction.
        if (when == "trigger") object("Mover").transform().setPosition(object("Zone").transform().position());
        if (when == "destroy") engine.destroy(object(GetParam().actor));
        frame();
    }
};

TEST_P(TreeChangesFromAHook, a_new_object_wakes_at_once_and_starts_before_its_first_update) {
    actNextFrame("make");
    ASSERT_NE(engine.find("Made"), nullptr);
    EXPECT_EQ(count("Made.awake"), 1);
    EXPECT_EQ(count("Made.enable"), 1);
    // An object made late in a frame may have missed its start, so a second frame is run before
    // checking it.
    frame();
    EXPECT_EQ(count("Made.start"), 1);
    EXPECT_TRUE(before("Made.start", "Made.update"));
}

TEST_P(TreeChangesFromAHook, a_new_child_joins_its_parent_and_runs) {
    actNextFrame("make-child");
    frame();
    // In the destroy case the actor itself is gone by now, so this is null and made stays null
    // too.
    eng::GameObject* actor = engine.scene().findIncludingInactive(GetParam().actor);
    const eng::GameObject* made = actor ? actor->findChild("Made") : nullptr;
    if (std::string(GetParam().when) == "destroy") {
        EXPECT_EQ(made, nullptr) << "it goes with its destroyed parent";
        EXPECT_EQ(count("Made.update"), 0);
    } else {
        EXPECT_NE(made, nullptr);
        EXPECT_TRUE(before("Made.start", "Made.update"));
    }
}

TEST_P(TreeChangesFromAHook, a_destroyed_object_goes_at_the_frame_end_with_one_destroy_hook) {
    actNextFrame("destroy-target", "Third");
    EXPECT_EQ(engine.scene().findIncludingInactive("Third"), nullptr);
    EXPECT_EQ(count("Third.disable"), 1);
    EXPECT_EQ(count("Third.destroy"), 1);
    // The target may or may not have had an update before the hook acted, so the later check is
    // against this number instead of a fixed one.
    const int updates = count("Third.update");
    frame();
    EXPECT_EQ(count("Third.update"), updates);
    EXPECT_NE(engine.find("Parent/Second"), nullptr) << "its siblings stay";
}

TEST_P(TreeChangesFromAHook, an_object_moved_to_the_root_keeps_running_and_its_siblings_too) {
    actNextFrame("target-to-root", "First");
    frame();
    EXPECT_EQ(object("First").parent(), nullptr);
    // Parent began with three children; Second and Third remain.
    EXPECT_EQ(object("Parent").children().size(), 2u);
    for (const char* name : {"First", "Second", "Third"}) {
        EXPECT_EQ(count(std::string(name) + ".start"), 1) << name;
        // Two frames have run, so a skipped or doubled update during the move would change the 2.
        EXPECT_EQ(count(std::string(name) + ".update"), 2) << name;
    }
}

TEST_P(TreeChangesFromAHook, a_hidden_parent_stops_its_children_once) {
    // For start and update the actor is First, which hides its own parent while its hook is still
    // running.
    actNextFrame("hide-target", "Parent");
    for (const char* name : {"Parent", "First", "Second", "Third"}) EXPECT_EQ(count(std::string(name) + ".disable"), 1) << name;
    const int updates = count("Second.update");
    frame();
    EXPECT_EQ(count("Second.update"), updates);
    EXPECT_EQ(engine.find("Parent/Second"), nullptr);
    EXPECT_NE(engine.scene().findIncludingInactive("Parent/Second"), nullptr);
}

// The destroy case asks for the load during the destroying at the frame's end, and it must still
// be served in that same frame.
TEST_P(TreeChangesFromAHook, a_scene_load_comes_at_the_frame_end_after_every_old_object_is_destroyed) {
    actNextFrame("load-scene", nullptr, "hooksnext");
    EXPECT_EQ(engine.scene().name(), "hooksnext");
    for (const char* name : {"Parent", "First", "Second", "Third", "Zone", "Bystander"})
        EXPECT_EQ(count(std::string(name) + ".destroy"), 1) << name;
    // This also holds when Bystander was marked for destruction before the frame: it still gets
    // its update.
    EXPECT_EQ(count("Bystander.update"), 1) << "the frame ran to its end";
    EXPECT_EQ(count("Next.awake"), 1);
    frame();
    EXPECT_TRUE(before("Next.start", "Next.update"));
}

// The names come from the hook, so each hook may appear once in this list.
INSTANTIATE_TEST_SUITE_P(Hooks, TreeChangesFromAHook,
                         ::testing::Values(Moment{"start", "First"}, Moment{"update", "First"},
                                           Moment{"trigger", "Zone"}, Moment{"destroy", "Bystander"}),
                         [](const auto& info) { return std::string(info.param.when); });

TEST_F(TreeChangesInHooks, a_child_that_leaves_its_parent_on_waking_leaves_its_siblings_awake) {
    // The scene file arms First, and the load itself sets off the move while its siblings are
    // being woken. A skipped or repeated sibling would show in the counts.
    load("hookswake");
    EXPECT_EQ(object("First").parent(), nullptr);
    for (const char* name : {"First", "Second", "Third"}) {
        EXPECT_EQ(count(std::string(name) + ".awake"), 1) << name;
        EXPECT_EQ(count(std::string(name) + ".enable"), 1) << name;
    }
}

TEST_F(TreeChangesInHooks, a_child_that_leaves_its_parent_as_the_parent_is_shown_leaves_its_siblings_shown) {
    load("hooks");
    object("Parent").setActive(false);
    hook("First").when = "enable";
    hook("First").action = "leave-parent";
    // Loading already logged an enable for these objects, so the list is emptied to count the
    // second showing alone.
    seen.clear();
    object("Parent").setActive(true);
    EXPECT_EQ(object("First").parent(), nullptr);
    for (const char* name : {"Parent", "First", "Second", "Third"}) EXPECT_EQ(count(std::string(name) + ".enable"), 1) << name;
}

TEST_F(TreeChangesInHooks, a_child_that_leaves_its_parent_as_the_parent_is_hidden_leaves_its_siblings_hidden) {
    load("hooks");
    hook("First").when = "disable";
    hook("First").action = "leave-parent";
    object("Parent").setActive(false);
    EXPECT_EQ(object("First").parent(), nullptr);
    EXPECT_TRUE(object("First").activeInHierarchy()) << "out of the hidden parent it shows again";
    // First is left out because it becomes active again once it is outside the hidden parent.
    for (const char* name : {"Second", "Third"}) {
        EXPECT_EQ(count(std::string(name) + ".disable"), 1) << name;
        EXPECT_FALSE(object(name).activeInHierarchy()) << name;
    }
}

TEST_F(TreeChangesInHooks, a_scene_load_asked_while_a_scene_wakes_comes_at_the_end_of_the_next_frame) {
    load("hooksloadatwake");
    // The request came during this load and must not replace the scene before a frame has run.
    EXPECT_EQ(engine.scene().name(), "hooksloadatwake");
    frame();
    EXPECT_EQ(engine.scene().name(), "hooksnext");
    EXPECT_EQ(count("Loader.destroy"), 1);
}

} // namespace
