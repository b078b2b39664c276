/*
 * Runs the bake program as a separate process through the shell and checks what it leaves behind:
 * status, printed lines and files. bake() collects the status and the text into a ToolRun, and
 * filesOf() turns an output folder into a map that can be compared whole. The last test goes one
 * step further and loads the baked mesh into an engine in this process, next to one baked at load.
 * Each test writes under its own temporary folder.
 */
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // The raw value from pclose, a wait status and not the plain exit code, so compare it only
    // with 0; it is -1 when the process could not be started.
    int status = 0;
    std::string output;
};

/// Runs the bake tool on the bake fixture's scenes (the paths are the tests' own folders).
ToolRun bake(const fs::path& out, const std::string& scenes, const fs::path& stamp = {}) {
    // The quotes keep paths with spaces whole, though a path holding a single quote would break
    // the command. The scene names stay unquoted on purpose of splitting: "court hall" reaches the
    // tool as two arguments.
    std::string cmd = std::string(BAKE_BINARY) + " --resources '" + test::fixture("bake").string() + "' --out '" +
                      out.string() + "'";
    // Without a stamp neither option is passed; with one, the depfile is the stamp's path plus
    // ".d", as in court.stamp.d.
    if (!stamp.empty()) cmd += " --stamp '" + stamp.string() + "' --depfile '" + stamp.string() + ".d'";
    // The pipe carries only standard output, so error messages are joined to it for the tests to
    // see.
    cmd += " " + scenes + " 2>&1";
    ToolRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    run.status = pclose(p);
    return run;
}

// Keys are paths relative to the folder, so two trees under different roots compare equal when
// their names and bytes match.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] = testing_support::readText(e.path());
    return files;
}

class BakeTool : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
};

TEST_F(BakeTool, BakingTheSameScenesTwiceGivesByteIdenticalFiles) {
    ToolRun first = bake(folder.path() / "first", "court hall");
    ASSERT_EQ(first.status, 0) << first.output;
    ToolRun second = bake(folder.path() / "second", "court hall");
    ASSERT_EQ(second.status, 0) << second.output;
    auto a = filesOf(folder.path() / "first");
    EXPECT_EQ(a, filesOf(folder.path() / "second"));
    EXPECT_TRUE(a.count("court/navmesh.bin"));
    EXPECT_FALSE(a.count("hall/navmesh.bin")) << "a scene without navigation has no mesh";
    EXPECT_THAT(first.output, HasSubstr("bake: court: navmesh.bin, "));
    EXPECT_THAT(first.output, HasSubstr("bake: hall: no navigation"));
}

TEST_F(BakeTool, TheDepfileNamesTheSceneAndTheTemplatesItsLoadRead) {
    const fs::path stamp = folder.path() / "stamps" / "court.stamp";
    ToolRun run = bake(folder.path() / "out", "court", stamp);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(stamp));
    std::string deps = testing_support::readText(stamp.string() + ".d");
    EXPECT_THAT(deps, HasSubstr(stamp.string() + ":"));
    EXPECT_THAT(deps, HasSubstr((test::fixture("bake") / "scenes" / "court.json").lexically_normal().string()));
    EXPECT_THAT(deps,
                HasSubstr((test::fixture("bake") / "scenes" / "templates" / "Bake" / "Wall.json").lexically_normal().string()));
}

TEST_F(BakeTool, ASceneThatCannotBeLoadedFailsTheBakeWithOneLine) {
    ToolRun run = bake(folder.path() / "out", "nowhere");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("bake: nowhere: the scene could not be loaded"));
}

TEST_F(BakeTool, TheGameLoadsWhatTheToolBakedWithTheSamePolygonsAsABakeAtLoad) {
    ToolRun run = bake(folder.path() / "out", "court");
    ASSERT_EQ(run.status, 0) << run.output;
    testing_support::LogCapture log;
    int polygons[2] = {0, 0};
    // The flag is also the index: false puts the mesh baked at load in polygons[0], true puts the
    // one from the file in polygons[1].
    for (bool useBaked : {false, true}) {
        eng::EngineConfig c = test::fixtureConfig("bake");
        c.bakedRoot = folder.path() / "out";
        c.useBaked = useBaked;
        eng::Engine engine(c);
        eng::installPhysics(engine);
        eng::NavigationSystem& nav = eng::installNavigation(engine);
        ASSERT_TRUE(engine.loadSceneNow("court"));
        ASSERT_NE(nav.mesh(), nullptr);
        polygons[useBaked] = nav.mesh()->polygonCount();
    }
    EXPECT_EQ(polygons[0], polygons[1]);
    // Equal counts would also come from baking at load twice, so this log line is what shows that
    // the file was read.
    EXPECT_THAT(log.lines(), Contains(HasSubstr("loaded from " + (folder.path() / "out" / "court" / "navmesh.bin").string())));
}

} // namespace
