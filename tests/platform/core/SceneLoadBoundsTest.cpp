/*
 * Feeds the engine scene and template files with numbers or nesting beyond what it accepts, and
 * checks that the load is refused with one log line saying where and why. Cases write their files
 * with scene() and templ(), then call expectRefused, which loads in a fresh engine and empties the
 * log afterwards. Two cases also load a file within the limits, so that a check that refuses too
 * much fails as well.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::writeText;

/// An engine reading scenes and templates written by the test.
class SceneLoadBounds : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;

    void SetUp() override { writeText(folder.path() / "scenes" / "build.json", "[]"); }

    eng::EngineConfig config() {
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = folder.path();
        return c;
    }
    // Takes the name without extension, the same string that loadSceneNow is given. Writing a name
    // again replaces the earlier text.
    void scene(const std::string& name, const std::string& text) {
        writeText(folder.path() / "scenes" / (name + ".json"), text);
    }
    void templ(const std::string& name, const std::string& text) {
        writeText(folder.path() / "scenes" / "templates" / (name + ".json"), text);
    }
    /// Loads the scene and expects a refusal told in one line that says `why`.
    void expectRefused(const std::string& name, const std::string& why) {
        // A new engine for each refusal keeps one bad load from affecting the next.
        eng::Engine engine(config());
        EXPECT_FALSE(engine.loadSceneNow(name));
        // Guards the index 0 below. It leaves this helper but not the calling test.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(why), std::string::npos) << log.lines()[0];
        // One log entry could still contain a line break, so counting entries is not enough.
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
        // The log belongs to the fixture, so a second call in the same test would otherwise count
        // this line again.
        log.clear();
    }
};

// Wraps a leaf in the given number of objects, so a depth of 2 gives n, n, leaf. Each wrapper adds
// two levels of JSON, its object and its children array, and the closing loop ends both.
std::string nestedChildren(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST_F(SceneLoadBounds, ANumberTooLargeForADoubleStopsTheLoadNamingTheFile) {
    // The largest double is about 1.8e308, so 1e400 already fails as the text is parsed, before
    // any object or field is known. That is why the message names the file alone.
    scene("far", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})");
    expectRefused("far", (folder.path() / "scenes" / "far.json").string() + ": not valid JSON");
    templ("Far", R"({"name": "F", "scale": [1, 1e400, 1]})");
    scene("usesFar", R"({"objects": [{"template": "Far"}]})");
    // The bad number is in the template, so its path is expected rather than that of the scene
    // using it.
    expectRefused("usesFar", (folder.path() / "scenes" / "templates" / "Far.json").string() + ": not valid JSON");
}

TEST_F(SceneLoadBounds, ChildrenNestedBeyondTheDepthLimitAreRefusedWithoutOverflowingTheStack) {
    scene("deep", nestedChildren(10000));
    expectRefused("deep", "nested deeper than 64 levels");
    // 28 wrappers give 59 nested braces and brackets: 56 of their own, two around them and one for
    // the leaf. That stays below 64 even when each of them counts as a level.
    scene("fine", nestedChildren(28));
    eng::Engine engine(config());
    EXPECT_TRUE(engine.loadSceneNow("fine"));
    EXPECT_NE(engine.find("leaf"), nullptr);
}

TEST_F(SceneLoadBounds, PositionsAndScalesBeyondTheWorldBoundAreRefusedNamingTheObjectAndField) {
    // 1e20 fits a float, whose limit is about 3.4e38, and so gets as far as the world bound. 1e300
    // fits a double but no float, so it is refused earlier, as not being a proper vector.
    const std::pair<const char*, const char*> cases[] = {
        {R"("scale": [1e9, 1, 1e9])", "object 'Box': scale: beyond the world bound"},
        {R"("scale": [1e20, 1, 1e20])", "object 'Box': scale: beyond the world bound"},
        {R"("position": [0, 1e20, 0])", "object 'Box': position: beyond the world bound"},
        {R"("position": [1e300, 0, 0])", "object 'Box': position: expected [x, y, z]"},
        {R"("rotation": [0, 1e300, 0])", "object 'Box': rotation: expected [x, y, z]"},
    };
    for (const auto& [member, why] : cases) {
        // Puts the member being tried into a failure message, since the cases share one scene
        // name.
        SCOPED_TRACE(member);
        scene("box", std::string(R"({"objects": [{"name": "Box", )") + member + "}]}");
        expectRefused("box", why);
    }
    // Large but allowed values, on both sides of zero.
    scene("box", R"({"objects": [{"name": "Box", "position": [-9000, 2, 9000], "scale": [40, 1, 40]}]})");
    eng::Engine engine(config());
    EXPECT_TRUE(engine.loadSceneNow("box"));
}

TEST_F(SceneLoadBounds, AComponentNumberThatIsNoFloatIsRefusedNamingTheField) {
    // 1e300 is a valid JSON number, so parsing succeeds and the refusal comes when the float field
    // is set.
    scene("light", R"({"objects": [{"name": "Lamp", "components": [{"type": "Light", "intensity": 1e300}]}]})");
    expectRefused("light", "object 'Lamp': field 'intensity' of 'Light': expected a number");
}

} // namespace
