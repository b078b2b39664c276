/*
 * Checks that a navigation mesh survives the trip through bytes, and that a scene load chooses
 * rightly between a baked file, a bake of its own and the mesh it already holds. The NavMeshData
 * tests work in memory on the floor with a wall and compare bytes, keys and paths. The
 * NavBakeSceneTest tests run whole engines on the yard: one engine writes the file, a later one
 * reads it, and the captured log tells which way was taken. Physics and navigation are installed
 * before the scene loads, because the mesh is made during the load.
 */
#include "platform/nav/NavBake.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/BakedFile.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/LogCapture.h"
#include "support/NavFixtures.h"
#include "support/Require.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Builds with default settings. A failed build is reported here but still comes back as null, so
// callers assert on the result before they dereference it.
std::unique_ptr<eng::NavMesh> build(const eng::NavGeometry& g) {
    std::string error;
    auto mesh = eng::NavMeshBuilder::build(g, {}, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

TEST(NavMeshData, AMeshReadBackFromItsBytesHasTheSamePolygonsBoundsAndPaths) {
    auto built = build(test::floorWithWall());
    ASSERT_TRUE(built);
    std::string error;
    // Only the bytes are passed in, so whatever matches below was restored from them and not from
    // the geometry.
    auto read = eng::NavMesh::fromData(built->data(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->data(), built->data());
    EXPECT_EQ(read->polygonCount(), built->polygonCount());
    EXPECT_EQ(read->boundsMin(), built->boundsMin());
    EXPECT_EQ(read->boundsMax(), built->boundsMax());
    // The points lie on opposite sides of the wall, so equal paths show that the links between
    // polygons came back too, not just the outlines.
    glm::vec3 from(5, 0, -5), to(5, 0, 5);
    EXPECT_EQ(read->findPath(from, to), built->findPath(from, to));
}

TEST(NavMeshData, TheSameGeometryBuildsTheSameBytesAndKey) {
    auto a = build(test::floorWithWall());
    auto b = build(test::floorWithWall());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->data(), b->data());
    // Each call makes a geometry of its own, so equal keys mean that the key depends on contents
    // and not on addresses.
    EXPECT_EQ(eng::NavBake::key(test::floorWithWall(), {}), eng::NavBake::key(test::floorWithWall(), {}));
}

// The key decides whether a bake is still current. Moving one coordinate by 0.001, adding one
// cut-out box or widening the agent from 0.4 to 0.5 must each be enough to change it.
TEST(NavMeshData, TheKeyChangesWithTheGeometryAndTheSettings) {
    const eng::NavGeometry g = test::floorWithWall();
    eng::NavGeometry moved = g;
    moved.walkable.vertices[3].x += 0.001f;
    eng::NavGeometry carved = g;
    carved.cutOut.push_back({{0, 0, 0}, {1, 1, 1}});
    eng::NavSettings wider;
    wider.agentRadius = 0.5f;
    const std::uint64_t key = eng::NavBake::key(g, {});
    EXPECT_NE(eng::NavBake::key(moved, {}), key);
    EXPECT_NE(eng::NavBake::key(carved, {}), key);
    EXPECT_NE(eng::NavBake::key(g, wider), key);
}

TEST(NavMeshData, BytesThatAreNotAWholeTileAreRefused) {
    auto built = build(test::floorWithWall());
    ASSERT_TRUE(built);
    const std::vector<unsigned char>& whole = built->data();
    std::vector<unsigned char> shorter(whole.begin(), whole.end() - 4);
    std::vector<unsigned char> longer = whole;
    longer.resize(whole.size() + 16, 0);
    std::vector<unsigned char> notDetour = whole;
    // The length stays right in this case, so the refusal has to come from the contents of the
    // first eight bytes.
    std::memset(notDetour.data(), 0x5a, 8);
    std::vector<unsigned char> header(whole.begin(), whole.begin() + 12);
    // The empty vector is the extreme case: its data pointer may be null, and it still has to give
    // an error text like the others.
    for (const auto& bytes : {shorter, longer, notDetour, header, std::vector<unsigned char>{}}) {
        std::string error;
        EXPECT_FALSE(eng::NavMesh::fromData(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

/// The navigation fixture's yard with its bake in a folder of its own.
class NavBakeSceneTest : public ::testing::Test {
protected:
    testing_support::TempFolder baked;
    testing_support::LogCapture log;
    // Must stay below the folder, since its initialiser calls baked.path() and members are
    // initialised in the order of their declaration.
    std::filesystem::path file = baked.path() / "yard" / eng::NavBake::kFile;

    eng::EngineConfig config(bool useBaked) {
        eng::EngineConfig c = test::fixtureConfig("nav");
        c.bakedRoot = baked.path();
        c.useBaked = useBaked;
        return c;
    }
    /// Writes the yard's bake as the bake tool does; the polygon count baked at load.
    int bake() {
        // Baked files are switched off here, so the mesh comes from the scene's geometry even when
        // a file is already in place.
        eng::Engine engine(config(false));
        eng::installPhysics(engine);
        eng::NavigationSystem& nav = eng::installNavigation(engine);
        EXPECT_TRUE(engine.loadSceneNow("yard"));
        std::string error;
        // The file carries the key that navigation holds for this scene. A later load has to
        // arrive at the same key, or it treats the file as stale.
        EXPECT_TRUE(eng::BakedFile::write(file, eng::NavBake::kKind, eng::NavBake::kVersion, nav.meshKey(),
                                          nav.mesh()->data(), error))
            << error;
        return nav.mesh()->polygonCount();
    }
    // Keeps just the lines about the mesh, so that tests can demand exactly one without counting
    // other output.
    std::vector<std::string> navLines() {
        std::vector<std::string> out;
        for (const std::string& l : log.lines())
            if (l.find("navmesh") != std::string::npos) out.push_back(l);
        return out;
    }
    /// Loads the yard and checks that its pursuer is on the mesh and walks.
    void loadAndWalk(eng::Engine& engine, eng::NavigationSystem& nav) {
        // Drops what earlier loads wrote. Without this, the reload test would find the lines of
        // both loads and its count of one would fail.
        log.clear();
        ASSERT_TRUE(engine.loadSceneNow("yard"));
        ASSERT_NE(nav.mesh(), nullptr);
        eng::GameObject& grandpa = test::require(engine.find("GrandPA"), "GrandPA");
        auto& agent = test::require<eng::NavAgent>(grandpa, "NavAgent");
        EXPECT_TRUE(agent.isOnNavMesh());
        glm::vec3 start = grandpa.transform().position();
        ASSERT_TRUE(agent.setDestination({10, 0, -10}));
        // Being on the mesh does not prove that it can be walked, so the pursuer also has to cover
        // more than 1 m in 25 frames.
        test::runFrames(engine, 25);
        EXPECT_GT(glm::length(grandpa.transform().position() - start), 1.0f);
    }
};

TEST_F(NavBakeSceneTest, ACurrentBakeIsLoadedInsteadOfBakedAndHasTheSamePolygons) {
    // The engine inside bake() is gone when it returns, so the file is what carries the mesh over
    // to the next engine.
    int polygons = bake();
    eng::Engine engine(config(true));
    eng::installPhysics(engine);
    eng::NavigationSystem& nav = eng::installNavigation(engine);
    loadAndWalk(engine, nav);
    EXPECT_EQ(nav.mesh()->polygonCount(), polygons);
    ASSERT_EQ(navLines().size(), 1u);
    EXPECT_THAT(navLines()[0], HasSubstr("loaded from " + file.string()));
    EXPECT_THAT(navLines()[0], Not(HasSubstr("baked at load")));
}

TEST_F(NavBakeSceneTest, AMissingStaleOrBrokenBakeFallsBackToABakeAtLoadWithOneLine) {
    bake();
    const std::string good = testing_support::readText(file);
    std::string otherKey = good;
    // Flips one bit in the stored key. The file is otherwise whole, and the load has to call it
    // stale rather than broken.
    otherKey[12] = static_cast<char>(otherKey[12] ^ 1);
    std::string damaged = good;
    // Flips one bit in the middle of the file, which has to be noticed as damage although the
    // length is unchanged.
    damaged[good.size() / 2] = static_cast<char>(damaged[good.size() / 2] ^ 1);
    // One way for the file to be unusable: what is the wording expected right after the file's
    // path in the log line, bytes the content to write.
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
    };
    for (const Case& c : {Case{"is missing", std::nullopt}, Case{"is stale: baked from other inputs", otherKey},
                          Case{"is broken: damaged", damaged}, Case{"is broken", std::string("not a bake")}}) {
        // Clears away the file of the round before, or the one from bake() in the first round; the
        // missing case depends on it.
        std::filesystem::remove(file);
        if (c.bytes) testing_support::writeText(file, *c.bytes);
        // A new engine for each round, because one that had already loaded the yard would keep its
        // mesh and not look for a new one.
        eng::Engine engine(config(true));
        eng::installPhysics(engine);
        eng::NavigationSystem& nav = eng::installNavigation(engine);
        loadAndWalk(engine, nav);
        ASSERT_EQ(navLines().size(), 1u) << c.what;
        EXPECT_THAT(navLines()[0], HasSubstr("baked at load"));
        EXPECT_THAT(navLines()[0], HasSubstr("baked file " + file.string() + " " + c.what));
    }
}

TEST_F(NavBakeSceneTest, AReloadOfTheSameSceneKeepsTheMeshItHas) {
    // No file is written in this test, so the first load has to bake and the second, in the same
    // engine, can reuse the result. The one line checked at the end belongs to the second load.
    eng::Engine engine(config(true));
    eng::installPhysics(engine);
    eng::NavigationSystem& nav = eng::installNavigation(engine);
    loadAndWalk(engine, nav);
    int polygons = nav.mesh()->polygonCount();
    loadAndWalk(engine, nav);
    EXPECT_EQ(nav.mesh()->polygonCount(), polygons);
    ASSERT_EQ(navLines().size(), 1u);
    EXPECT_THAT(navLines()[0], HasSubstr("kept from the last load"));
}

} // namespace
