#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

struct Counter : eng::Component {
    int starts = 0, updates = 0, fixedUpdates = 0;
    void start() override { ++starts; }
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }
};

// Has no hooks of its own, as meshes and colliders.
struct Plain : eng::Component {};

// The update list skips what has no hooks and is compacted when most of it went: every
// running component still gets its start once, then an update each frame and a fixed update
// each step, in creation order.
TEST(UpdateList, CountersKeepCountingAcrossACompactionAmongComponentsWithoutHooks) {
    eng::Engine engine{test::fixtureConfig("nav")};
    std::vector<Counter*> counters;
    std::vector<eng::GameObject*> doomed;
    for (int i = 0; i < 200; ++i) {
        eng::GameObject& o = engine.createObject("o" + std::to_string(i));
        o.addComponent<Plain>();
        if (i % 4 == 0)
            counters.push_back(&o.addComponent<Counter>());
        else
            doomed.push_back(&o);
    }
    test::runFrames(engine, 3);
    for (eng::GameObject* o : doomed) engine.destroy(*o);
    test::runFrames(engine, 1);  // destroyed at its end: the list is compacted
    Counter& late = engine.createObject("late").addComponent<Counter>();
    counters.front()->setEnabled(false);
    test::runFrames(engine, 2);
    EXPECT_EQ(counters.front()->updates, 4);
    for (std::size_t i = 1; i < counters.size(); ++i) {
        EXPECT_EQ(counters[i]->starts, 1);
        EXPECT_EQ(counters[i]->updates, 6);
        EXPECT_EQ(counters[i]->fixedUpdates, 5) << "none in the step before the first start";
    }
    EXPECT_EQ(late.starts, 1);
    EXPECT_EQ(late.updates, 2);
    counters.front()->setEnabled(true);
    test::runFrames(engine, 1);
    EXPECT_EQ(counters.front()->starts, 1) << "started once only";
    EXPECT_EQ(counters.front()->updates, 5);
    EXPECT_EQ(engine.componentCount(), 2 * counters.size() + 1);
}

} // namespace
