#include "platform/render/StaticMeshBatch.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace eng {
namespace {

constexpr glm::ivec2 size{320, 180};

/// The fixture room drawn by a windowed engine, its static pieces merged or not.
struct DrawnRoom {
    testing_support::TempFolder assets;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    std::string error;

    explicit DrawnRoom(bool merge) {
        EngineConfig config = test::fixtureConfig("static");
        config.assetRoot = assets.path();
        config.headless = false;
        config.width = size.x;
        config.height = size.y;
        config.mergeStatic = merge;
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
        if (!engine->loadSceneNow("room")) render = nullptr;
    }

    GameObject& object(const char* name) { return *engine->scene().findIncludingInactive(name); }
};

/// How far apart two pictures are: the largest difference of a channel, and the share of
/// pixels that differ by more than a few levels.
struct Difference {
    int largest = 0;
    double share = 0.0;
};

Difference compare(const Image& a, const Image& b) {
    Difference d;
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            glm::ivec4 p(a.at(x, y)), q(b.at(x, y));
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(p[c] - q[c]));
            d.largest = std::max(d.largest, worst);
            if (worst > 3) ++differing;
        }
    d.share = static_cast<double>(differing) / (a.width * a.height);
    return d;
}

class StaticMeshBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        merged = std::make_unique<DrawnRoom>(true);
        alone = std::make_unique<DrawnRoom>(false);
        if (!merged->render || !alone->render) {
            if (std::getenv("CI")) FAIL() << "no GL context under CI: " << merged->error << alone->error;
            GTEST_SKIP() << "no GL context: " << merged->error;
        }
    }

    void expectSamePicture(const char* what) {
        Image a = merged->render->capture();
        Image b = alone->render->capture();
        ASSERT_EQ(a.width, b.width);
        Difference d = compare(a, b);
        if (const char* dump = std::getenv("STATIC_BATCH_PICTURES")) {
            std::string error;
            a.writePng(std::string(dump) + "/merged.png", error);
            b.writePng(std::string(dump) + "/alone.png", error);
        }
        EXPECT_LT(d.share, 0.002) << what << ": largest difference " << d.largest;
        EXPECT_LE(d.largest, 48) << what;
    }

    std::unique_ptr<DrawnRoom> merged, alone;
};

TEST_F(StaticMeshBatchTest, mergedStaticMeshesLookAsTheyDoUnmerged) {
    expectSamePicture("the room");
    EXPECT_GT(merged->render->mergedRenderers(), 10u);
    EXPECT_LT(merged->render->mergedMeshes(), merged->render->mergedRenderers());
    EXPECT_EQ(alone->render->mergedRenderers(), 0u);
    // Each merged mesh is one drawn object in place of its pieces.
    EXPECT_EQ(merged->render->stats().drawn + merged->render->mergedRenderers(),
              alone->render->stats().drawn + merged->render->mergedMeshes());
}

TEST_F(StaticMeshBatchTest, aHiddenPieceVanishesFromTheMergedMesh) {
    for (DrawnRoom* room : {merged.get(), alone.get()}) {
        room->object("CrateBlue").setActive(false);
        room->object("WallMidRight").getComponent<MeshRenderer>()->setEnabled(false);
    }
    expectSamePicture("without the blue crate and the right mid wall");
    // Shown again, it is drawn on its own.
    for (DrawnRoom* room : {merged.get(), alone.get()}) room->object("CrateBlue").setActive(true);
    expectSamePicture("with the blue crate back");
}

TEST_F(StaticMeshBatchTest, aLightThatAppearsLaterLightsMergedMeshesAboutAsItLightsThePieces) {
    Image before = merged->render->capture();
    for (DrawnRoom* room : {merged.get(), alone.get()}) {
        GameObject& flare = room->engine->createObject("Flare");
        flare.transform().localPosition = {1, 0.8f, -4};
        Light& light = flare.addComponent<Light>();
        light.color = {1, 0.2f, 0.1f};
        light.intensity = 3;
        light.range = 4;
    }
    // Where a piece has more than four lights in reach, its mesh ranks them by the mesh's bounds
    // rather than the piece's: the picture is close, not the same.
    Image a = merged->render->capture();
    Image b = alone->render->capture();
    Difference lit = compare(a, before), apart = compare(a, b);
    EXPECT_LT(apart.share, 0.06);
    EXPECT_GT(lit.share, 2 * apart.share) << "the flare lights the merged floor";
    // Gone again, it leaves the room as it was.
    for (DrawnRoom* room : {merged.get(), alone.get()}) room->engine->destroy(room->object("Flare"));
    test::runFrames(*merged->engine, 1);
    test::runFrames(*alone->engine, 1);
    expectSamePicture("after the flare");
}

} // namespace
} // namespace eng
