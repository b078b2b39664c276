/*
 * Draws the two-room fixture through two hidden windowed engines, one using baked light and one
 * not, and compares the centre pixel's brightness and the count of occluded things. The suite
 * copies the scenes to a temporary folder and bakes them there once; each test then opens a fresh
 * pair of engines on that folder. Both read the same files, so only the useBake flag sets the pair
 * apart.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "bake/LightBakeStep.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "support/Environment.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

constexpr glm::ivec2 size{160, 90};

/// The two rooms of the bake fixture drawn by a windowed engine reading scenes from `root`.
struct DrawnRooms {
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    std::string error;

    // A step that fails returns early and leaves `render` null, which is what callers test before
    // they draw. Opening the window and creating the renderer are also handed `error` for the
    // reason.
    DrawnRooms(const std::filesystem::path& root, bool useBake) {
        EngineConfig config = test::fixtureConfig("lightbake");
        config.resourceRoot = root;
        config.headless = false;
        config.width = size.x;
        config.height = size.y;
        engine = std::make_unique<Engine>(config);
        Window::Options options;
        options.width = size.x;
        options.height = size.y;
        options.hidden = true;
        options.allowOffscreen = true;
        std::unique_ptr<Window> window = Window::open(options, error);
        if (!window) return;
        std::unique_ptr<RenderSystem> created = RenderSystem::create(*engine, std::move(window), error);
        if (!created) return;
        render = &engine->addSubsystem(std::move(created));
        render->useBake(useBake);
        if (!engine->loadSceneNow("rooms")) render = nullptr;
    }

    /// The brightness at the middle of the picture seen from a point, looking along a direction.
    int brightnessSeen(glm::vec3 from, glm::vec3 angles) {
        GameObject* camera = engine->find("MainCamera");
        camera->transform().localPosition = from;
        camera->transform().setEulerAngles(angles);
        Image picture = render->capture();
        // One pixel, at (80, 45) of 160 by 90; the sum of its three channels runs from 0 to 765.
        glm::u8vec4 p = picture.at(size.x / 2, size.y / 2);
        return p.r + p.g + p.b;
    }
    int floorOfTheEastRoom() { return brightnessSeen({2.5f, 1.6f, -2.0f}, {70, 0, 0}); }
    int boxIn(float x) { return brightnessSeen({x, 0.8f, -2.8f}, {10, 0, 0}); }
};

/// The fixture's scenes copied to a folder of their own, with their bake beside them.
class BakedDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<testing_support::TempFolder>();
        std::filesystem::copy(test::fixture("lightbake") / "scenes", root_->path() / "scenes",
                              std::filesystem::copy_options::recursive);
        EngineConfig config = test::fixtureConfig("lightbake");
        config.resourceRoot = root_->path();
        Engine baker(config);
        ASSERT_TRUE(baker.loadSceneNow("rooms"));
        std::filesystem::create_directories(root_->path() / "baked" / "rooms");
        std::string summary, error;
        ASSERT_TRUE(bake::LightBakeStep().run(baker, root_->path() / "baked" / "rooms", summary, error)) << error;
    }
    static void TearDownTestSuite() { root_.reset(); }

    void SetUp() override {
        baked = std::make_unique<DrawnRooms>(root_->path(), true);
        live = std::make_unique<DrawnRooms>(root_->path(), false);
        if (!baked->render || !live->render) return test::noDisplay("no GL context: " + baked->error + live->error);
    }

    // Static because the whole suite shares one bake; the engines below are made anew for each
    // test.
    static std::unique_ptr<testing_support::TempFolder> root_;
    std::unique_ptr<DrawnRooms> baked, live;
};
std::unique_ptr<testing_support::TempFolder> BakedDrawing::root_;

TEST_F(BakedDrawing, theLampNoLongerLightsTheRoomBehindTheWall) {
    ASSERT_TRUE(baked->render->bakedLight());
    ASSERT_FALSE(live->render->bakedLight());
    EXPECT_GT(baked->render->mergedRenderers(), 0u);
    int throughTheWall = live->floorOfTheEastRoom();
    int dark = baked->floorOfTheEastRoom();
    EXPECT_GT(throughTheWall, 60) << "the live lamp reaches through the wall";
    // Measured against the live picture: with 90 there, the baked one must stay below 30.
    EXPECT_LT(dark, throughTheWall / 3);
}

TEST_F(BakedDrawing, aMovingThingIsLitByTheRoomItStandsIn) {
    int west = baked->boxIn(-3.5f), east = baked->boxIn(3.5f);
    EXPECT_GT(west, 90);
    EXPECT_LT(east, west / 3);
}

TEST_F(BakedDrawing, whatStandsBehindTheWallBetweenTheRoomsIsLeftOutOnlyWhileItIsBehind) {
    // From each room: facing the wall between, the other room's wall, table and box are behind
    // it; facing away, nothing in view is hidden.
    for (float x : {-2.5f, 2.5f}) {
        // From x -2.5 the wall between the rooms lies towards +x, a yaw of 90; from 2.5 it takes
        // -90. Negating the yaw turns the camera's back to it.
        const float towardsTheWall = x < 0.0f ? 90.0f : -90.0f;
        // The brightness is dropped: the call is made for its capture, which draws the frame the
        // occlusion count is then read from.
        baked->brightnessSeen({x, 1.6f, 0.0f}, {0, towardsTheWall, 0});
        EXPECT_GT(baked->render->hiddenByOcclusion(), 0) << "from x " << x;
        baked->brightnessSeen({x, 1.6f, 0.0f}, {0, -towardsTheWall, 0});
        EXPECT_EQ(baked->render->hiddenByOcclusion(), 0) << "from x " << x;
    }
}

TEST_F(BakedDrawing, aSceneWithoutABakeIsDrawnWithLiveLight) {
    // Reads the fixture's own folder, not the temporary one the suite baked into, so bakedLight()
    // is false even with useBake on.
    DrawnRooms unbaked(test::fixture("lightbake"), true);
    ASSERT_TRUE(unbaked.render);
    EXPECT_FALSE(unbaked.render->bakedLight());
    EXPECT_EQ(unbaked.floorOfTheEastRoom(), live->floorOfTheEastRoom());
}

} // namespace
} // namespace eng
