#include "bake/LightBake.h"

#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "bake/LightBakeStep.h"
#include "bake/ProbeBake.h"
#include "bake/StaticScene.h"
#include "platform/core/Engine.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace bake {
namespace {

/// The two rooms of the bake fixture: a lamp in the west one, a wall, the east one dark.
class BakedRooms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = std::make_unique<eng::Engine>(test::fixtureConfig("lightbake"));
        ASSERT_TRUE(engine_->loadSceneNow("rooms"));
        statics_ = std::make_unique<StaticScene>(engine_->scene());
        light_ = std::make_unique<LightBake>(*statics_);
        baked_ = std::make_unique<eng::BakedLight>(light_->run());
    }
    static void TearDownTestSuite() {
        baked_.reset();
        light_.reset();
        statics_.reset();
        engine_.reset();
    }

    /// The baked light on the first static surface straight below a point.
    static glm::vec3 lightBelow(const glm::vec3& point) {
        RayHit hit;
        EXPECT_TRUE(statics_->rays.closest(point, {0, -1, 0}, 10.0f, hit));
        return light_->lightAt(hit);
    }
    static float brightness(const glm::vec3& light) { return light.r + light.g + light.b; }

    static std::unique_ptr<eng::Engine> engine_;
    static std::unique_ptr<StaticScene> statics_;
    static std::unique_ptr<LightBake> light_;
    static std::unique_ptr<eng::BakedLight> baked_;
};
std::unique_ptr<eng::Engine> BakedRooms::engine_;
std::unique_ptr<StaticScene> BakedRooms::statics_;
std::unique_ptr<LightBake> BakedRooms::light_;
std::unique_ptr<eng::BakedLight> BakedRooms::baked_;

TEST_F(BakedRooms, bakesTheStaticPiecesAndOnlyTheLightsNotMarkedDynamic) {
    EXPECT_EQ(statics_->pieces.size(), 9u);  // the moving boxes are not static
    ASSERT_EQ(statics_->lights.size(), 1u);
    EXPECT_EQ(statics_->lights[0].position, glm::vec3(-2.5f, 2.4f, 0.0f));
    std::size_t ranges = 0;
    for (const eng::BakedMesh& m : baked_->meshes) ranges += m.pieces.size();
    EXPECT_EQ(ranges, statics_->pieces.size());
}

TEST_F(BakedRooms, theLampLightsItsRoomAndLeavesTheRoomBehindTheWallDark) {
    float underLamp = brightness(lightBelow({-2.5f, 1.0f, -1.0f}));
    float behindWall = brightness(lightBelow({2.5f, 1.0f, -1.0f}));
    EXPECT_GT(underLamp, 0.2f);
    EXPECT_LT(behindWall, underLamp * 0.002f);
    // The table shades the floor under it, softly: darker than beside it, not black.
    float underTable = brightness(lightBelow({-2.5f, 0.3f, 1.8f}));
    float besideTable = brightness(lightBelow({-1.2f, 1.0f, 1.8f}));
    EXPECT_LT(underTable, besideTable * 0.7f);
    EXPECT_GT(underTable, 0.0f);
}

TEST_F(BakedRooms, lightBouncesIntoTheCornersTheLampDoesNotSee) {
    // The ceiling above the lamp sees it only edge-on at best; the floor's bounce lights it.
    float ceiling = brightness(light_->lightAt([] {
        RayHit hit;
        EXPECT_TRUE(statics_->rays.closest({-4.0f, 2.0f, -2.5f}, {0, 1, 0}, 5.0f, hit));
        return hit;
    }()));
    EXPECT_GT(ceiling, 0.003f);
}

TEST_F(BakedRooms, probesLightWhatMovesInTheLitRoomAndNotInTheDarkOne) {
    eng::LightProbes probes = ProbeBake(*statics_, *light_).run();
    ASSERT_FALSE(probes.empty());
    glm::vec3 west = probes.sample({-3.5f, 1.0f, -1.5f}).at({0, 1, 0});
    glm::vec3 east = probes.sample({3.5f, 1.0f, -1.5f}).at({0, 1, 0});
    EXPECT_GT(brightness(west), 0.1f);
    EXPECT_LT(brightness(east), brightness(west) * 0.01f);
    // Facing the lamp is brighter than facing away from it.
    eng::ProbeLight nearLamp = probes.sample({-1.0f, 1.5f, 0.0f});
    EXPECT_GT(brightness(nearLamp.at({-1, 0, 0})), brightness(nearLamp.at({1, 0, 0})));
    // Right beside the wall in the dark room, the probes on the lit side of it take no part.
    for (float x : {0.15f, 0.3f, 0.6f})
        EXPECT_LT(brightness(probes.sample({x, 1.0f, -1.5f}).at({-1, 0, 0})), brightness(west) * 0.01f) << x;
}

std::vector<char> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(BakedRooms, bakingTheSameSceneTwiceWritesTheSameFiles) {
    testing_support::TempFolder first, second;
    std::string error;
    std::string summary;
    ASSERT_TRUE(LightBakeStep().run(*engine_, first.path(), summary, error)) << error;
    ASSERT_TRUE(LightBakeStep().run(*engine_, second.path(), summary, error)) << error;
    for (const char* name : {"light.bin", "probes.bin"}) {
        std::vector<char> a = bytesOf(first.path() / name), b = bytesOf(second.path() / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == b) << name << " differs between two bakes";
    }
}

TEST_F(BakedRooms, theWrittenLightReadsBackAndADamagedOrStaleFileIsRefused) {
    testing_support::TempFolder folder;
    std::string error;
    const std::uint64_t key = statics_->inputKey();
    ASSERT_TRUE(baked_->write(folder.path() / "light.bin", key, error)) << error;
    eng::BakedLight read;
    ASSERT_EQ(read.read(folder.path() / "light.bin", key, error), eng::BakedFile::Status::Current) << error;
    EXPECT_EQ(read.pieces, baked_->pieces);
    ASSERT_EQ(read.meshes.size(), baked_->meshes.size());
    EXPECT_EQ(read.lightmap, baked_->lightmap);

    std::vector<char> bytes = bytesOf(folder.path() / "light.bin");
    bytes.resize(bytes.size() / 2);
    std::ofstream(folder.path() / "cut.bin", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(read.read(folder.path() / "cut.bin", key, error), eng::BakedFile::Status::Broken);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(read.meshes.empty());
    // Baked from other pieces or lights: stale.
    EXPECT_EQ(read.read(folder.path() / "light.bin", key + 1, error), eng::BakedFile::Status::Stale);
}

} // namespace
} // namespace bake
