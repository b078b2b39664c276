#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/core/StaticPieces.h"
#include "support/TestEngine.h"

namespace {

/// A script on a static object: what a script can do to its object rules it out of the merge.
class StaticMergeProbe : public eng::Component {};

} // namespace

ENG_REGISTER_COMPONENT(StaticMergeProbe)

namespace {

/// The fixture room loaded twice, with and without merging, to compare what queries meet.
class StaticMergeTest : public ::testing::Test {
protected:
    struct World {
        std::unique_ptr<eng::Engine> engine;
        eng::PhysicsSystem* physics = nullptr;
    };

    static World load(bool merge) {
        eng::EngineConfig config = test::fixtureConfig("static");
        config.mergeStatic = merge;
        World w;
        w.engine = std::make_unique<eng::Engine>(config);
        w.physics = &eng::installPhysics(*w.engine);
        EXPECT_TRUE(w.engine->loadSceneNow("room"));
        return w;
    }

    World merged = load(true);
    World alone = load(false);

    static std::string describe(const std::optional<eng::RaycastHit>& hit) {
        if (!hit) return "nothing";
        return hit->object->name() + (hit->collider ? "" : " (no collider)");
    }

    static void expectSameHit(const std::optional<eng::RaycastHit>& a, const std::optional<eng::RaycastHit>& b,
                              const std::string& what) {
        ASSERT_EQ(describe(a), describe(b)) << what;
        if (!a) return;
        EXPECT_NEAR(glm::distance(a->point, b->point), 0.0f, 1e-3f) << what;
        EXPECT_NEAR(glm::distance(a->normal, b->normal), 0.0f, 1e-3f) << what;
        EXPECT_NEAR(a->distance, b->distance, 1e-3f) << what;
        EXPECT_EQ(a->collider == nullptr, b->collider == nullptr) << what;
    }

    // Whether a hit lies on the box of the collider it names. Bullet's ray against a large thin
    // box can answer a point beyond its edge, merged or not, and not always the same: rays that
    // graze an edge so are left out of the comparison.
    static bool onItsBox(const eng::RaycastHit& hit) {
        auto* box = dynamic_cast<const eng::BoxCollider*>(hit.collider);
        if (!box) return true;
        glm::vec3 local = glm::vec3(glm::inverse(box->transform().localToWorld()) * glm::vec4(hit.point, 1.0f));
        glm::vec3 beyond = (glm::abs(local - box->center) - glm::abs(box->size) * 0.5f) *
                           glm::abs(box->transform().lossyScale());
        float most = std::max({beyond.x, beyond.y, beyond.z});
        return most < 0.005f && most > -0.005f;
    }

    // Rays from eye height in a fan round the room, and a few from inside walls and crates.
    static std::vector<std::pair<glm::vec3, glm::vec3>> rays() {
        std::vector<std::pair<glm::vec3, glm::vec3>> out;
        for (glm::vec3 origin : {glm::vec3(0, 1.6f, -5), glm::vec3(-4, 1, 3), glm::vec3(4.5f, 2.5f, 0),
                                 glm::vec3(0, 1.5f, 5.95f), glm::vec3(-2.2f, 0.5f, -3.5f)})
            for (int i = 0; i < 24; ++i) {
                float a = glm::radians(15.0f * static_cast<float>(i));
                out.push_back({origin, glm::vec3(std::sin(a), -0.15f + 0.05f * static_cast<float>(i % 5), std::cos(a))});
            }
        return out;
    }
};

TEST_F(StaticMergeTest, mergingLeavesFewerCollisionObjects) {
    // Floor, four walls, three crates and the post merge into a body for each of the four
    // cells they stand in; the scripted, tagged and loose boxes stay alone.
    EXPECT_EQ(alone.physics->objectCount(), 12u);
    EXPECT_EQ(merged.physics->objectCount(), 3u + 4u);
}

TEST_F(StaticMergeTest, raysMeetTheSameObjectAtTheSamePointMergedOrNot) {
    int compared = 0;
    for (const auto& [origin, direction] : rays()) {
        auto a = merged.physics->raycast(origin, direction, 30.0f);
        auto b = alone.physics->raycast(origin, direction, 30.0f);
        if ((a && !onItsBox(*a)) || (b && !onItsBox(*b))) continue;
        ++compared;
        std::string what = "ray from (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", " +
                           std::to_string(origin.z) + ") along (" + std::to_string(direction.x) + ", " +
                           std::to_string(direction.y) + ", " + std::to_string(direction.z) + ")";
        expectSameHit(a, b, what);
    }
    EXPECT_GT(compared, 110);
}

TEST_F(StaticMergeTest, aRayAgainstAMergedWallReportsTheWallsObjectAndCollider) {
    auto hit = merged.physics->raycast({-3.5f, 2, -5}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "WallMidLeft");
    EXPECT_EQ(hit->collider, hit->object->getComponent<eng::BoxCollider>());
    EXPECT_NEAR(hit->point.z, 0.85f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

TEST_F(StaticMergeTest, aRayStartingInsideAMergedBoxPassesThroughIt) {
    // From inside the back wall, towards the room: the wall does not answer, the mid wall does.
    auto hit = merged.physics->raycast({-3.5f, 1.5f, 6}, {0, 0, -1}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "WallMidLeft");
}

TEST_F(StaticMergeTest, sphereCastsMeetTheSameObjectMergedOrNot) {
    for (const auto& [origin, direction] : rays())
        expectSameHit(merged.physics->sphereCast(origin, 0.3f, direction, 30.0f),
                      alone.physics->sphereCast(origin, 0.3f, direction, 30.0f),
                      "sphere cast along (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) + ", " +
                          std::to_string(direction.z) + ")");
    // The ground check: a sphere cast down from a standing player.
    auto ground = merged.physics->sphereCast({1, 1, -5}, 0.5f, {0, -1, 0}, 1.0f);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->object->name(), "Floor");
    EXPECT_NEAR(ground->normal.y, 1.0f, 1e-3f);
}

TEST_F(StaticMergeTest, aStaticObjectWithAScriptATagOrALightIsNotMerged) {
    std::vector<std::string> names;
    for (eng::GameObject* o : eng::StaticPieces::collect(merged.engine->scene())) names.push_back(o->name());
    for (const char* kept : {"Scripted", "Tagged", "Bulb", "BulbGlass", "Loose", "Room", "Crates"})
        EXPECT_EQ(std::count(names.begin(), names.end(), kept), 0) << kept;
    for (const char* piece : {"Floor", "WallBack", "CrateRed", "CrateTop", "Ball", "Post", "Glass"})
        EXPECT_EQ(std::count(names.begin(), names.end(), piece), 1) << piece;

    eng::GameObject* scripted = merged.engine->scene().find("Scripted");
    ASSERT_TRUE(scripted);
    EXPECT_FALSE(scripted->getComponent<eng::BoxCollider>()->merged());
    EXPECT_TRUE(merged.engine->scene().find("Floor")->getComponent<eng::BoxCollider>()->merged());
    // The tagged box answers rays with its tag, as the pursuers' sight test reads it.
    auto hit = merged.physics->raycast({-3, 0.5f, 2}, {0, 0, 1}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->object->compareTag("PlayerHead"));
}

TEST_F(StaticMergeTest, aMergedPieceSwitchedOffOrDestroyedStopsAnsweringRays) {
    for (World* w : {&merged, &alone}) {
        w->engine->scene().find("WallMidLeft")->setActive(false);
        w->engine->destroy(*w->engine->scene().find("WallBack"));
        test::runFrames(*w->engine, 1);
    }
    auto a = merged.physics->raycast({-3.5f, 2, -5}, {0, 0, 1}, 20.0f);
    auto b = alone.physics->raycast({-3.5f, 2, -5}, {0, 0, 1}, 20.0f);
    EXPECT_EQ(describe(a), "nothing");
    expectSameHit(a, b, "through the hidden and the destroyed wall");
    expectSameHit(merged.physics->raycast({0, 0.5f, -5}, {0, -1, 0}, 5.0f),
                  alone.physics->raycast({0, 0.5f, -5}, {0, -1, 0}, 5.0f), "the floor is still there");
}

TEST_F(StaticMergeTest, aSceneLoadedAgainMergesAfresh) {
    std::size_t before = merged.physics->objectCount();
    ASSERT_TRUE(merged.engine->loadSceneNow("room"));
    EXPECT_EQ(merged.physics->objectCount(), before);
    auto hit = merged.physics->raycast({-3.5f, 2, -5}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "WallMidLeft");
}

} // namespace
