/*
 * Writes small JSON scene and template files into a temporary folder, loads them through a
 * headless engine, and checks which value won for each object, component and field. A case writes
 * its files first, then builds its own engine from config() and calls loadSceneNow, so the engine
 * is destroyed before the fixture's folder and log. Successful loads are checked through object
 * lookups and Probe fields. The table of broken scenes is checked through the captured log, which
 * must hold a single line, and through the earlier scene, which must still be running. Templates
 * come in chains, so a value may be set by a base template, by one extending it, or by the scene.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using ::testing::HasSubstr;

namespace {

/// A component with a few fields of different types, to see which copy an override reached.
class Probe : public eng::Component {
public:
    std::string label;
    int count = 0;
    // Given in the JSON as an object's name and turned into a pointer by the load.
    eng::GameObject* target = nullptr;
};

/// A folder of scene and template files written by the test, and an engine reading it.
class SceneFiles : public ::testing::Test {
protected:
    // Test bodies create their engines as locals, so this folder outlives the engine that reads
    // it.
    testing_support::TempFolder folder;
    testing_support::LogCapture log;

    // The path is taken below "scenes" and includes the extension, as in "s.json".
    void write(const std::string& relative, const std::string& text) {
        testing_support::writeText(folder.path() / "scenes" / relative, text);
    }
    // The resource name is the one scenes use in "template": "World/Thing" becomes
    // scenes/templates/World/Thing.json.
    void writeTemplate(const std::string& resource, const std::string& text) {
        write("templates/" + resource + ".json", text);
    }
    eng::EngineConfig config() const {
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = folder.path();
        c.seed = 1;
        return c;
    }
    /// The figure every case starts from: a root with a probe, a leaf with two probes, and a knob under the leaf.
    void writeThing() {
        // Leaf's two probes and the two children called Twin make a bare name ambiguous, which the
        // index cases need. The count of 1 on the first probe differs from the default 0, so a
        // lost template value shows up.
        writeTemplate("World/Thing", R"({"name": "Thing", "components": [{"type": "Probe", "label": "root"}],
            "children": [
              {"name": "Leaf", "position": [1, 0, 0], "components": [
                 {"type": "Probe", "label": "first", "count": 1}, {"type": "Probe", "label": "second"}],
               "children": [{"name": "Knob", "components": [{"type": "Probe", "label": "knob"}]}]},
              {"name": "Twin"}, {"name": "Twin"}
            ]})");
    }
    // The empty check comes first because back() needs at least one line. Cases stream the result
    // into their failure message, where nothing may have been logged.
    std::string lastLog() const { return log.lines().empty() ? "" : log.lines().back(); }
};

// Gives null for a null object or an index past the last probe; index 0 is the first probe of the
// object.
Probe* probeOf(eng::GameObject* o, std::size_t index = 0) {
    if (!o) return nullptr;
    auto all = o->getComponents<Probe>();
    return index < all.size() ? all[index] : nullptr;
}

} // namespace

// Makes the type and its three fields known by these names in the JSON. The unknown_field case
// counts on "colour" not being among them, and the wrong_type case on count being a whole number.
ENG_REGISTER_COMPONENT(Probe, eng::field("label", &Probe::label), eng::field("count", &Probe::count),
                       eng::field("target", &Probe::target))

TEST_F(SceneFiles, an_override_reaches_a_descendants_component_and_transform) {
    writeThing();
    // The keys are paths from the root of the copy, with indexes from 0. "Other" is listed after
    // Door1, so the reference in target has to be resolved once later objects exist. Leaf/Knob is
    // renamed here while another key still reaches its probe by the old name.
    write("s.json", R"({"objects": [{"template": "World/Thing", "name": "Door1", "overrides": {
        "Leaf/Probe[1]": {"label": "changed", "target": "Other"},
        "Leaf/Knob/Probe": {"count": 7},
        "Leaf/Knob": {"name": "Handle"},
        "Leaf": {"active": false, "position": [0, 2, 0], "rotation": [0, 90, 0]},
        "Probe": {"label": "root changed"},
        "Twin[1]": {"name": "Third", "tag": "T"}
      }}, {"name": "Other"}]})");
    eng::Engine engine{config()};
    ASSERT_TRUE(engine.loadSceneNow("s")) << lastLog();
    eng::Scene& scene = engine.scene();
    // The override hides Leaf, so a plain find would pass over it.
    eng::GameObject* leaf = scene.findIncludingInactive("Door1/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(probeOf(leaf, 0)->label, "first") << "an index picks one of several components of a type";
    // The 1 comes from the template; the override on Probe[1] must not touch its neighbour.
    EXPECT_EQ(probeOf(leaf, 0)->count, 1);
    EXPECT_EQ(probeOf(leaf, 1)->label, "changed");
    EXPECT_EQ(probeOf(leaf, 1)->target, scene.find("Other"));
    eng::GameObject* handle = scene.findIncludingInactive("Handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(probeOf(handle)->count, 7) << "paths name the objects as the template made them, before renames";
    EXPECT_EQ(probeOf(handle)->label, "knob") << "fields not named keep the template's";
    EXPECT_FALSE(leaf->activeSelf());
    EXPECT_EQ(scene.find("Handle"), nullptr) << "hiding an object by override hides what hangs below it";
    EXPECT_EQ(leaf->transform().localPosition, glm::vec3(0, 2, 0));
    // The angle is compared with a tolerance, unlike the position, which is stored as given.
    EXPECT_NEAR(leaf->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(probeOf(scene.find("Door1"))->label, "root changed") << "a bare type names the root's component";
    ASSERT_NE(scene.find("Third"), nullptr);
    EXPECT_EQ(scene.find("Third")->tag(), "T");
    // The children are Leaf, Twin, Twin, so Twin[1] is the second Twin and stands at position 2 of
    // the whole list.
    EXPECT_EQ(scene.find("Door1")->children()[2]->name(), "Third") << "the index counts the children of that name";
}

TEST_F(SceneFiles, a_template_extends_another_through_two_levels) {
    writeThing();
    // Painted changes the leaf's first probe and the knob's scale, and adds a child that Thing
    // lacks. Red then builds on that result, not on Thing directly.
    writeTemplate("World/Painted", R"({"extends": "World/Thing", "name": "Painted",
        "overrides": {"Leaf/Probe[0]": {"label": "painted", "count": 2}, "Leaf/Knob": {"scale": [2, 2, 2]}},
        "children": [{"name": "Sign", "components": [{"type": "Probe", "label": "sign"}]}]})");
    // "fields" sets components of the template's own root by type, while "overrides" reaches
    // descendants by path.
    writeTemplate("World/Red", R"({"extends": "World/Painted", "name": "Red",
        "fields": {"Probe": {"label": "red root"}},
        "overrides": {"Leaf/Probe[0]": {"label": "red"}, "Sign/Probe": {"count": 3}}})");
    // The object has no name of its own and so keeps the template's, which is why the lookups
    // below start at "Red". For Leaf/Probe[0] the label goes first, painted, red, and the count
    // goes 1, 2, 9.
    write("s.json", R"({"objects": [{"template": "World/Red", "position": [5, 0, 0],
        "overrides": {"Leaf/Probe[0]": {"count": 9}}}]})");
    eng::Engine engine{config()};
    ASSERT_TRUE(engine.loadSceneNow("s")) << lastLog();
    eng::GameObject* red = engine.find("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->transform().localPosition, glm::vec3(5, 0, 0));
    EXPECT_EQ(probeOf(red)->label, "red root");
    EXPECT_EQ(probeOf(engine.find("Red/Leaf"))->label, "red") << "the nearer template wins";
    EXPECT_EQ(probeOf(engine.find("Red/Leaf"))->count, 9) << "the instance wins over every template";
    EXPECT_EQ(engine.find("Red/Leaf/Knob")->transform().localScale, glm::vec3(2, 2, 2));
    EXPECT_EQ(probeOf(engine.find("Red/Sign"))->count, 3) << "a child added by the parent template can be overridden";
    EXPECT_EQ(probeOf(engine.find("Red/Sign"))->label, "sign");

    // A copy made at run time goes through the same chain.
    eng::GameObject* copy = engine.instantiate("World/Red");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(probeOf(copy->findChild("Leaf"))->label, "red");
    // The 9 belonged to the scene's instance, so a fresh copy falls back to the 2 set by Painted.
    EXPECT_EQ(probeOf(copy->findChild("Leaf"))->count, 2);
}

struct BrokenCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* what;
    const char* scene;     // the objects of the scene file
    const char* expected;  // a piece of the one log line
    const char* file;      // the file the line names
};

class BrokenOverrides : public SceneFiles, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenOverrides, stop_the_load_with_one_line_naming_file_object_and_field) {
    writeThing();
    // These looping templates are written for each case, but a case meets one of them just when
    // its scene names it.
    writeTemplate("Loop/A", R"({"extends": "Loop/B", "name": "A"})");
    writeTemplate("Loop/B", R"({"extends": "Loop/A", "name": "B"})");
    writeTemplate("Loop/Self", R"({"name": "Self", "children": [{"template": "Loop/Self"}]})");
    // The error sits in a parent template's override, so the log line must name this file and not
    // the scene that uses it.
    writeTemplate("World/BadChild", R"({"extends": "World/Thing", "overrides": {"Leaf/Probe[0]": {"count": "many"}}})");
    write("good.json", R"({"objects": [{"name": "Kept"}]})");
    // The parameter is a single object, wrapped here to make a whole scene file.
    write("bad.json", std::string(R"({"objects": [)") + GetParam().scene + "]}");
    eng::Engine engine{config()};
    ASSERT_TRUE(engine.loadSceneNow("good"));
    // Cleared so that the count below covers the bad load alone.
    log.clear();
    EXPECT_FALSE(engine.loadSceneNow("bad"));
    // One mistake gives one line: a second message about the same failure would break this. Being
    // an assertion, it also stops the case before the text checks when the count is wrong.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(lastLog(), HasSubstr(GetParam().expected));
    EXPECT_THAT(lastLog(), HasSubstr(GetParam().file));
    EXPECT_EQ(engine.scene().name(), "good") << "the running scene stays";
    EXPECT_NE(engine.find("Kept"), nullptr);
}

// Paths in the messages use the name the object has in the scene, so the same leaf is 'Thing/Leaf'
// in one case and 'Door1/Leaf' in another that renames the root. For a cycle the chain ends with
// the repeated template, and the file is the one whose reference closes the loop: A extends B and
// B extends A, so Loop/B.json is named.
INSTANTIATE_TEST_SUITE_P(
    SceneFiles, BrokenOverrides,
    ::testing::Values(
        BrokenCase{"unknown_path", R"({"template": "World/Thing", "overrides": {"Leaf/Nope/Probe": {"count": 1}}})",
                   "object 'Thing': override 'Leaf/Nope/Probe': 'Thing/Leaf' has no child or component 'Nope'",
                   "bad.json"},
        BrokenCase{"unknown_component", R"({"template": "World/Thing", "overrides": {"Leaf/MeshRenderer": {}}})",
                   "'Thing/Leaf' has no child or component 'MeshRenderer'", "bad.json"},
        BrokenCase{"wrong_type",
                   R"({"template": "World/Thing", "name": "Door1", "overrides": {"Leaf/Probe[0]": {"count": 1.5}}})",
                   "object 'Door1/Leaf': field 'count' of 'Probe': expected a whole number", "bad.json"},
        BrokenCase{"unknown_field", R"({"template": "World/Thing", "overrides": {"Leaf/Knob/Probe": {"colour": 1}}})",
                   "object 'Thing/Leaf/Knob': unknown field 'colour' of 'Probe'", "bad.json"},
        BrokenCase{"wrong_transform", R"({"template": "World/Thing", "overrides": {"Leaf": {"position": [1, 2]}}})",
                   "object 'Thing/Leaf': position: expected [x, y, z]", "bad.json"},
        BrokenCase{"two_of_a_type", R"({"template": "World/Thing", "overrides": {"Leaf/Probe": {"count": 1}}})",
                   "2 components 'Probe': name one as 'Probe[0]' to 'Probe[1]'", "bad.json"},
        BrokenCase{"two_of_a_name", R"({"template": "World/Thing", "overrides": {"Twin": {"active": false}}})",
                   "2 children named 'Twin'", "bad.json"},
        BrokenCase{"index_too_high", R"({"template": "World/Thing", "overrides": {"Leaf/Probe[2]": {}}})",
                   "there are 2 components 'Probe'", "bad.json"},
        BrokenCase{"bad_index", R"({"template": "World/Thing", "overrides": {"Leaf[x]": {}}})",
                   "'Leaf[x]' is not a name or 'Name[index]'", "bad.json"},
        BrokenCase{"template_key_in_override",
                   R"({"template": "World/Thing", "overrides": {"Leaf": {"template": "World/Thing"}}})",
                   "override 'Leaf': an override cannot set 'template'", "bad.json"},
        BrokenCase{"override_without_template", R"({"name": "Plain", "overrides": {}})",
                   "object 'Plain': \"overrides\" goes with \"template\"", "bad.json"},
        BrokenCase{"extends_in_a_scene", R"({"extends": "World/Thing", "name": "X"})",
                   "object 'X': \"extends\" goes at the root of a template file", "bad.json"},
        BrokenCase{"extends_cycle", R"({"template": "Loop/A"})",
                   "template 'Loop/A' contains itself: Loop/A -> Loop/B -> Loop/A", "Loop/B.json"},
        BrokenCase{"template_inside_itself", R"({"template": "Loop/Self"})",
                   "template 'Loop/Self' contains itself: Loop/Self -> Loop/Self", "Loop/Self.json"},
        BrokenCase{"broken_parent_template", R"({"template": "World/BadChild"})",
                   "object 'Thing/Leaf': field 'count' of 'Probe': expected a whole number", "World/BadChild.json"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SceneFiles, a_cycle_of_extends_is_refused_when_copied_at_run_time_too) {
    writeTemplate("Loop/A", R"({"extends": "Loop/A", "name": "A"})");
    write("s.json", R"({"objects": []})");
    eng::Engine engine{config()};
    ASSERT_TRUE(engine.loadSceneNow("s"));
    // With no scene load to refuse, the failure shows as a null result plus the same kind of
    // message.
    EXPECT_EQ(engine.instantiate("Loop/A"), nullptr);
    EXPECT_THAT(lastLog(), HasSubstr("template 'Loop/A' contains itself: Loop/A -> Loop/A"));
}
