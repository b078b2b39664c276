#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/ChapterScene.h"

namespace {

// The sight ray ends a metre past the player's head: across each chapter, from pursuers'
// eyes at points of the navigation mesh to the player at others, the head is the first thing
// on it exactly when it is the first thing on a ray of ten kilometres.
class SightRay : public test::ChapterScene {
protected:
    void compareAcross(const std::string& scene) {
        load(scene, 0);  // nobody looks back: only the rays are compared
        auto* physics = engine.subsystem<eng::PhysicsSystem>();
        auto* nav = engine.subsystem<eng::NavigationSystem>();
        ASSERT_TRUE(physics && nav && nav->mesh());
        const glm::vec3 lo = nav->mesh()->boundsMin(), hi = nav->mesh()->boundsMax();
        eng::Random random(99);
        auto somewhere = [&] {
            glm::vec3 p(random.range(lo.x, hi.x), random.range(lo.y, hi.y), random.range(lo.z, hi.z));
            return nav->nearestPoint(p, 20.0f).value_or(p);
        };
        int seen = 0, compared = 0;
        for (int spot = 0; spot < 12; ++spot) {
            putPlayer(somewhere() + glm::vec3(0.0f, 0.9f, 0.0f));
            frame();  // the head's collider follows
            const glm::vec3 head = player().transform().position() + glm::vec3(0.0f, 0.8f, 0.0f);
            for (int look = 0; look < 40; ++look) {
                glm::vec3 eyes = somewhere();
                if (look % 2) {  // near ones too
                    glm::vec3 near = head + glm::vec3(random.range(-8.0f, 8.0f), 0.0f, random.range(-8.0f, 8.0f));
                    eyes = nav->nearestPoint(near, 20.0f).value_or(near);
                }
                eyes.y += 1.7f;
                const glm::vec3 to = head - eyes;
                const float length = glm::length(to);
                if (length < 0.5f || length > 50.0f) continue;
                auto isHead = [](const std::optional<eng::RaycastHit>& hit) {
                    return hit && hit->object && hit->object->compareTag("PlayerHead");
                };
                const bool far = isHead(physics->raycast(eyes, to / length, 10000.0f));
                const bool bounded = isHead(physics->raycast(eyes, to / length, length + 1.0f));
                EXPECT_EQ(bounded, far) << "eyes " << eyes.x << " " << eyes.y << " " << eyes.z;
                seen += far;
                ++compared;
            }
        }
        EXPECT_GT(compared, 200);
        EXPECT_GT(seen, 10) << "some of the rays reach the head";
    }
};

TEST_F(SightRay, EndingPastTheHeadGivesTheSameAnswerAcrossChapterOne) { compareAcross("game"); }
TEST_F(SightRay, EndingPastTheHeadGivesTheSameAnswerAcrossChapterTwo) { compareAcross("game2"); }

} // namespace
