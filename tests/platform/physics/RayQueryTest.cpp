#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <gtest/gtest.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayBounds.h"
#include "platform/physics/ShapeBuilder.h"

namespace eng {
namespace {

// The world's rays cast Bullet's narrow phase only where a hit can still be nearest. The
// yardstick here is Bullet's own walk over every shape, with the rules the world keeps (what
// holds the start is passed through): the same object, part, distance and normal, ray by ray.

struct Placed {
    ShapeDesc shape;
    Pose pose;
};

glm::quat turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Loose boxes (one turned, one large and thin), a sphere, a capsule and a mesh ramp.
std::vector<Placed> loose() {
    auto ramp = std::make_shared<TriangleMesh>();
    ramp->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 1, 1}, {-1, 1, 1}};
    ramp->indices = {0, 1, 2, 0, 2, 3};
    return {
        {ShapeDesc::box({0.5f, 0.5f, 0.5f}), {{0, 0.5f, 4}}},
        {ShapeDesc::box({0.4f, 1.0f, 0.3f}), {{3, 1, 3}, turn(35, {0, 1, 0.2f})}},
        {ShapeDesc::box({6.0f, 0.02f, 6.0f}), {{0, 2.6f, 0}, turn(3, {1, 0, 0})}},
        {ShapeDesc::sphere(0.6f), {{-3, 1, 3}}},
        {ShapeDesc::capsule(0.4f, 1.8f), {{0, 0.9f, -4}}},
        {ShapeDesc::triangles(ramp), {{4, 0, -3}}},
    };
}

// Merged walls and a floor: boxes that touch or overlap, so that rays meet seams and ties.
std::vector<StaticPart> merged() {
    return {
        {ShapeDesc::box({8, 0.1f, 8}), {{0, -0.1f, 0}}},
        {ShapeDesc::box({0.1f, 1.5f, 4}), {{-6, 1.5f, -4}}},
        {ShapeDesc::box({0.1f, 1.5f, 4}), {{-6, 1.5f, 4}}},
        {ShapeDesc::box({4, 1.5f, 0.1f}), {{-2, 1.5f, 6}}},
        {ShapeDesc::box({4, 1.5f, 0.1f}), {{6, 1.5f, 6}, turn(20, {0, 1, 0})}},
        {ShapeDesc::box({0.3f, 0.3f, 0.3f}), {{-2, 0.3f, -2}, turn(45, {1, 1, 0})}},
        {ShapeDesc::box({4, 1.5f, 0.1f}), {{-2, 1.5f, 6}}},  // a wall put in twice: rays meet both at once
    };
}

constexpr std::uintptr_t kMergedUser = 100;

btTransform placement(const Pose& p) { return btTransform(bt::quat(p.rotation).normalized(), bt::vec(p.position)); }

// The same shapes in a bare Bullet world, each object's user index as its user pointer.
class Yardstick {
public:
    Yardstick() {
        int user = 1;
        for (const Placed& p : loose()) addObject(shapes_.build(p.shape, keep()), placement(p.pose), user++);
        auto compound = std::make_unique<btCompoundShape>(true);
        for (const StaticPart& part : merged()) {
            parts_.push_back(shapes_.build(part.shape, keep()));
            compound->addChildShape(placement(part.pose), parts_.back().get());
        }
        addObject(std::move(compound), btTransform::getIdentity(), static_cast<int>(kMergedUser));
    }
    ~Yardstick() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }

    struct Hit {
        std::uintptr_t user;
        int part;
        float distance;
        glm::vec3 normal;
    };

    std::optional<Hit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
        const glm::vec3 dir = direction / glm::length(direction);  // as the world does, to the last bit
        Closest cb(bt::vec(origin), bt::vec(origin + dir * maxDistance));
        world_.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        if (!cb.hasHit()) return std::nullopt;
        auto user = static_cast<std::uintptr_t>(cb.m_collisionObject->getUserIndex());
        return Hit{user, cb.part, cb.m_closestHitFraction * maxDistance, glm::normalize(bt::vec(cb.m_hitNormalWorld))};
    }

    /// An upright capsule swept between two centres, skipping surfaces it leaves, as the
    /// character's sweeps do.
    std::optional<Hit> capsuleCast(glm::vec3 from, glm::vec3 to, float radius, float height) {
        btCapsuleShape capsule(radius, std::max(0.0f, height - 2.0f * radius));
        btTransform a(btQuaternion::getIdentity(), bt::vec(from)), b(btQuaternion::getIdentity(), bt::vec(to));
        Sweep cb(a.getOrigin(), b.getOrigin());
        world_.convexSweepTest(&capsule, a, b, cb);
        if (!cb.hasHit()) return std::nullopt;
        auto user = static_cast<std::uintptr_t>(cb.m_hitCollisionObject->getUserIndex());
        return Hit{user, cb.part, cb.m_closestHitFraction * glm::length(to - from),
                   glm::normalize(bt::vec(cb.m_hitNormalWorld))};
    }

private:
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        btVector3 motion;
        int part = -1;
        Sweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to), motion(to - from) {}
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            if (r.m_hitNormalLocal.dot(motion) >= 0.0f) return m_closestHitFraction;  // normals come in world space
            part = r.m_hitCollisionObject->getCollisionShape()->isCompound() && r.m_localShapeInfo
                       ? r.m_localShapeInfo->m_triangleIndex
                       : -1;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };

    // Passes through what holds the start: whole primitives, and the parts of the compound.
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        int part = -1;
        Closest(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            float d = 0.0f;
            return !(signedDistance(*o->getCollisionShape(), o->getWorldTransform(), m_rayFromWorld, d) && d <= 0.0f);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int hitPart = -1;
            if (r.m_collisionObject->getCollisionShape()->isCompound() && r.m_localShapeInfo) {
                hitPart = r.m_localShapeInfo->m_triangleIndex;
                const auto* c = static_cast<const btCompoundShape*>(r.m_collisionObject->getCollisionShape());
                float d = 0.0f;
                if (signedDistance(*c->getChildShape(hitPart),
                                   r.m_collisionObject->getWorldTransform() * c->getChildTransform(hitPart),
                                   m_rayFromWorld, d) &&
                    d <= 0.0f)
                    return m_closestHitFraction;
            }
            part = hitPart;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };

    std::shared_ptr<void>& keep() { return keepAlive_.emplace_back(); }

    void addObject(std::unique_ptr<btCollisionShape> shape, const btTransform& t, int user) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(t);
        o->setUserIndex(user);
        world_.addCollisionObject(o.get());
        world_.updateSingleAabb(o.get());  // with Bullet's contact margin, as the world's objects have
        shapesOwned_.push_back(std::move(shape));
        objects_.push_back(std::move(o));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    ShapeBuilder shapes_;
    std::vector<std::shared_ptr<void>> keepAlive_;
    std::vector<std::unique_ptr<btCollisionShape>> parts_, shapesOwned_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

class RayQueryTest : public ::testing::Test {
protected:
    PhysicsWorld world;
    Yardstick yardstick;

    void SetUp() override {
        std::uintptr_t user = 1;
        for (const Placed& p : loose()) world.add(p.shape, BodyKind::Static, p.pose, user, user), ++user;
        world.addStaticCompound(merged(), kMergedUser, kMergedUser);
    }

    // Fans of rays from the room's middle, a corner, above the thin box, from inside a wall,
    // inside the turned box and inside the sphere, and along the floor's top face.
    static std::vector<std::pair<glm::vec3, glm::vec3>> rays() {
        std::vector<std::pair<glm::vec3, glm::vec3>> out;
        for (glm::vec3 origin : {glm::vec3(0, 1.2f, 0), glm::vec3(-5, 0.4f, -5), glm::vec3(1, 3.5f, 1),
                                 glm::vec3(-6, 1, 0.5f), glm::vec3(3, 1, 3), glm::vec3(-3, 1, 3),
                                 glm::vec3(0.3f, 0.0f, -1)})
            for (int i = 0; i < 36; ++i) {
                float a = glm::radians(10.0f * static_cast<float>(i));
                float up = -0.6f + 0.3f * static_cast<float>(i % 5);
                out.push_back({origin, glm::vec3(std::sin(a), up, std::cos(a))});
            }
        // Straight at seams, faces and edges.
        out.push_back({{-6, 1.5f, -9}, {0, 0, 1}});   // along the wall's plane, into the next wall
        out.push_back({{0, 5, 0}, {0, -1, 0}});       // down through the thin box onto the floor
        out.push_back({{-2, 4, 6.1f}, {0, -1, 0}});   // onto the wall's top edge
        out.push_back({{0, 0.5f, 0}, {0, 0, 1}});     // the loose box's face, head on
        out.push_back({{0, 1.0f, 0}, {0, 0, 1}});     // its top edge
        out.push_back({{0, 0.9f, -9}, {0, 0, 1}});    // the capsule, head on
        return out;
    }
};

TEST_F(RayQueryTest, raysMeetWhatBulletsOwnWalkMeets) {
    int hits = 0, parts = 0;
    for (float reach : {3.0f, 30.0f}) {
        for (const auto& [origin, direction] : rays()) {
            const auto a = world.raycast(origin, direction, reach);
            const auto b = yardstick.raycast(origin, direction, reach);
            const std::string what = "ray from (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", " +
                                     std::to_string(origin.z) + ") along (" + std::to_string(direction.x) + ", " +
                                     std::to_string(direction.y) + ", " + std::to_string(direction.z) + ") reaching " +
                                     std::to_string(reach);
            ASSERT_EQ(a.has_value(), b.has_value()) << what;
            if (!a) continue;
            ++hits;
            if (a->part >= 0) ++parts;
            EXPECT_EQ(a->user, b->user) << what;
            EXPECT_EQ(a->part, b->part) << what;
            EXPECT_FLOAT_EQ(a->distance, b->distance) << what;
            EXPECT_NEAR(glm::distance(a->normal, b->normal), 0.0f, 1e-6f) << what;
        }
    }
    // The table reaches every kind of shape: most rays hit, many of them merged parts.
    EXPECT_GT(hits, 250);
    EXPECT_GT(parts, 150);
}

TEST_F(RayQueryTest, capsuleSweepsMeetWhatBulletsOwnWalkMeets) {
    // A player-sized capsule moved about the room: along the floor, into walls, crates and the
    // capsule, down onto seams, up under the thin box; some moves start touching the floor.
    int hits = 0;
    for (glm::vec3 start : {glm::vec3(0, 1.01f, 0), glm::vec3(-5, 1.0f, -5), glm::vec3(2, 1.2f, -2),
                            glm::vec3(-2, 1.005f, 5.2f)})
        for (int i = 0; i < 24; ++i) {
            float a = glm::radians(15.0f * static_cast<float>(i));
            float far = 1.0f + 0.5f * static_cast<float>(i % 7);
            glm::vec3 motion(std::sin(a) * far, -0.4f + 0.2f * static_cast<float>(i % 5), std::cos(a) * far);
            const auto a1 = world.capsuleCast(start, start + motion, 0.4f, 1.8f);
            const auto b1 = yardstick.capsuleCast(start, start + motion, 0.4f, 1.8f);
            const std::string what = "sweep from (" + std::to_string(start.x) + ", " + std::to_string(start.y) + ", " +
                                     std::to_string(start.z) + ") by (" + std::to_string(motion.x) + ", " +
                                     std::to_string(motion.y) + ", " + std::to_string(motion.z) + ")";
            ASSERT_EQ(a1.has_value(), b1.has_value()) << what;
            if (!a1) continue;
            ++hits;
            EXPECT_EQ(a1->user, b1->user) << what;
            EXPECT_EQ(a1->part, b1->part) << what;
            EXPECT_FLOAT_EQ(a1->distance, b1->distance) << what;
            EXPECT_NEAR(glm::distance(a1->normal, b1->normal), 0.0f, 1e-6f) << what;
        }
    EXPECT_GT(hits, 40);
}

TEST_F(RayQueryTest, aFilteredObjectLetsTheRayOnToWhatLiesBehind) {
    auto hit = world.raycast({0, 0.5f, 0}, {0, 0, 1}, 30.0f, [](std::uintptr_t u) { return u != 1; });
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->user, kMergedUser);  // the wall behind the box
    EXPECT_NEAR(hit->distance, 5.9f, 0.01f);
}

TEST(RayEntryBound, liesAtOrBeforeTheSurfaceAndSaysWhenTheRayMisses) {
    btBoxShape box(btVector3(1, 1, 1));
    const btTransform at(btQuaternion::getIdentity(), btVector3(0, 0, 5));
    const btTransform turned(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI / 2), btVector3(0, 0, 5));
    struct Case {
        const char* what;
        const btTransform& place;
        btVector3 from, to;
        float pad;
        float expected;
    } cases[] = {
        {"head on", at, {0, 0, 0}, {0, 0, 10}, 0.0f, 0.4f},
        {"head on, padded", at, {0, 0, 0}, {0, 0, 10}, 0.5f, 0.35f},
        {"from inside", at, {0, 0, 5}, {0, 0, 10}, 0.0f, 0.0f},
        {"beside it", at, {2, 0, 0}, {2, 0, 10}, 0.5f, kRayMisses},
        {"beside it, within the pad", at, {1.2f, 0, 0}, {1.2f, 0, 10}, 0.5f, 0.35f},
        {"short of it", at, {0, 0, 0}, {0, 0, 3}, 0.5f, kRayMisses},
        {"turned, onto its corner", turned, {0, 0, 0}, {0, 0, 10}, 0.0f, (5.0f - std::sqrt(2.0f)) / 10.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(rayEntryBound(box, c.place, c.from, c.to, c.pad), c.expected, 1e-5f) << c.what;
}

} // namespace
} // namespace eng
