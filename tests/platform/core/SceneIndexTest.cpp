/*
 * Checks that lookups by name and by tag give what a plain depth-first walk of the scene tree
 * would give. The small cases build a tree by hand, change it by hiding, moving, renaming or
 * destroying, and look again after each change. The last case applies a long run of random changes
 * and compares the finds with walkFind and walkTag after each step. Destroyed objects leave the
 * tree at the end of a frame, so cases that destroy run a frame before checking that they are
 * gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "support/TestEngine.h"

namespace {

/// A scene built by hand in the engine's empty scene.
class SceneIndex : public ::testing::Test {
protected:
    eng::Engine engine{config()};
    // Static because the initialiser of engine calls it while the fixture is still being built.
    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.headless = true;
        c.seed = 5;
        return c;
    }
    // A null parent makes a root object, and an empty tag leaves the new object's default tag
    // alone.
    eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr, const std::string& tag = "") {
        eng::GameObject& o = engine.createObject(name, parent);
        if (!tag.empty()) o.setTag(tag);
        return o;
    }
    // Runs one frame, so that objects marked by destroy really leave the tree.
    void flush() { engine.frame(0.02f); }
};

/// What a find gave before the index: the first active object in depth-first order.
eng::GameObject* walkFind(const eng::Scene& scene, const std::string& name, bool activeOnly) {
    eng::GameObject* found = nullptr;
    scene.forEach([&](eng::GameObject& o) {
        // The walk goes on after a match, so the test on found keeps the first one from being
        // replaced by a later one.
        if (!found && o.name() == name) found = &o;
    }, !activeOnly);
    return found;
}

// Lists active objects in depth-first order; its front is therefore also the right answer for
// findWithTag.
std::vector<eng::GameObject*> walkTag(const eng::Scene& scene, const std::string& tag) {
    std::vector<eng::GameObject*> out;
    scene.forEach([&](eng::GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    }, false);
    return out;
}

} // namespace

// The walk order starts as A, Inner, deep, B, late, root. Hiding deep leaves late first; moving
// late to the end of the roots leaves root first.
TEST_F(SceneIndex, of_two_objects_of_one_name_the_first_in_depth_first_order_wins) {
    eng::GameObject& a = make("A");
    eng::GameObject& b = make("B");
    eng::GameObject& deep = make("Twin", &make("Inner", &a));
    eng::GameObject& late = make("Twin", &b);
    eng::GameObject& root = make("Twin");
    EXPECT_EQ(engine.find("Twin"), &deep) << "a deep object of an earlier root comes first";
    deep.setActive(false);
    EXPECT_EQ(engine.find("Twin"), &late);
    EXPECT_EQ(engine.scene().findIncludingInactive("Twin"), &deep);
    late.setParent(nullptr);
    EXPECT_EQ(engine.find("Twin"), &root) << "reparented to the end of the roots, it comes last";
    // A now holds Inner and then root, and deep is still hidden, so root is met before late at the
    // end of the roots.
    root.setParent(&a);
    EXPECT_EQ(engine.find("Twin"), &root) << "the parent comes before its later children";
}

TEST_F(SceneIndex, a_hidden_parent_hides_its_children_from_finds_until_shown) {
    eng::GameObject& parent = make("Parent");
    eng::GameObject& child = make("Child", &parent, "Holder");
    // The child's own active flag and tag are not touched here, so a lookup must also follow
    // changes made to an ancestor.
    parent.setActive(false);
    EXPECT_EQ(engine.find("Child"), nullptr);
    EXPECT_EQ(engine.findWithTag("Holder"), nullptr);
    EXPECT_EQ(engine.scene().findIncludingInactive("Child"), &child);
    parent.setActive(true);
    EXPECT_EQ(engine.find("Child"), &child);
    EXPECT_EQ(engine.findWithTag("Holder"), &child);
}

TEST_F(SceneIndex, a_renamed_or_retagged_object_is_found_by_its_new_name_only) {
    eng::GameObject& o = make("Old", nullptr, "Red");
    o.setName("New");
    o.setTag("Blue");
    EXPECT_EQ(engine.find("Old"), nullptr);
    EXPECT_EQ(engine.find("New"), &o);
    EXPECT_EQ(engine.findWithTag("Red"), nullptr);
    EXPECT_EQ(engine.findWithTag("Blue"), &o);
}

TEST_F(SceneIndex, a_destroyed_object_is_found_until_the_frame_ends_then_never) {
    eng::GameObject& parent = make("Parent");
    make("Child", &parent, "Holder");
    make("Other", nullptr, "Holder");
    engine.destroy(parent);
    EXPECT_NE(engine.find("Child"), nullptr) << "as before: the object stays in the tree until the frame ends";
    flush();
    EXPECT_EQ(engine.find("Parent"), nullptr);
    EXPECT_EQ(engine.find("Child"), nullptr);
    // Child had the tag too and went with its parent, which leaves Other as the single holder. The
    // check compares the whole list, so a stale entry would fail it.
    EXPECT_EQ(engine.findAllWithTag("Holder"), std::vector<eng::GameObject*>{engine.find("Other")});
}

// Needs scene files, so it builds its own engine from the "core" fixture instead of using the
// class above.
TEST(SceneIndexCopies, a_template_copy_is_found_where_it_hangs_and_by_the_name_given_to_it) {
    eng::Engine engine{test::fixtureConfig("core")};
    ASSERT_TRUE(engine.loadSceneNow("first"));
    eng::GameObject* placedText = engine.find("infoboxText");
    ASSERT_NE(placedText, nullptr);
    EXPECT_EQ(placedText->parent(), engine.find("PlacedBox"));
    eng::GameObject* copy = engine.instantiate("UI/infobox", engine.find("Canvas"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(engine.find("infobox"), copy);
    // The name now exists twice, in the copy and in PlacedBox, and tree order decides between
    // them.
    EXPECT_EQ(engine.find("infoboxText"), copy->findChild("infoboxText")) << "under Canvas, it comes before PlacedBox";
    copy->setName("infobox2");
    EXPECT_EQ(engine.find("infobox"), nullptr);
    EXPECT_EQ(engine.find("infobox2"), copy);
    EXPECT_EQ(engine.find("Canvas/infobox2/infoboxText"), copy->findChild("infoboxText"));
    engine.destroy(*copy);
    test::runFrames(engine, 1);
    // With the copy gone, the lookup must fall back to the object it had been hiding.
    EXPECT_EQ(engine.find("infoboxText"), placedText);
    ASSERT_TRUE(engine.loadSceneNow("second"));
    EXPECT_EQ(engine.find("infoboxText"), nullptr) << "nothing of the scene left is found";
}

TEST_F(SceneIndex, finds_agree_with_a_walk_of_the_tree_through_random_changes) {
    // A fixed seed makes a failing step come up again when the same build is run again.
    eng::Random random(99);
    std::vector<eng::GameObject*> objects;
    const std::vector<std::string> names = {"a", "b", "c"};
    const std::vector<std::string> tags = {"Untagged", "x", "y"};
    for (int step = 0; step < 600; ++step) {
        // The upper bound is left out, so op runs from 0 to 6: two values in seven create, four
        // change one object, and 6 destroys one time in four.
        int op = random.range(0, 7);
        // Null until the first object exists, which sends the step to the creating branch whatever
        // op is.
        eng::GameObject* some = objects.empty() ? nullptr : objects[static_cast<std::size_t>(random.range(0, static_cast<int>(objects.size())))];
        const std::string& name = names[static_cast<std::size_t>(random.range(0, 3))];
        if (op <= 1 || !some) {
            objects.push_back(&make(name, random.range(0, 2) ? some : nullptr));
        } else if (op == 2) {
            some->setName(name);
        } else if (op == 3) {
            some->setActive(!some->activeSelf());
        } else if (op == 4) {
            // This may be the object itself or one below it. Whatever setParent does then, finds
            // and walk must still agree.
            eng::GameObject* other = objects[static_cast<std::size_t>(random.range(0, static_cast<int>(objects.size())))];
            // Two times in three the object goes under other, otherwise to the roots; the second
            // argument, keeping the world placement, is a coin toss.
            some->setParent(random.range(0, 3) ? other : nullptr, random.range(0, 2) == 0);
        } else if (op == 5) {
            some->setTag(tags[static_cast<std::size_t>(random.range(0, 3))]);
        } else if (op == 6 && random.range(0, 4) == 0) {
            // Destroying takes the whole subtree along, so pointers in the list may no longer be
            // good after the frame. The list is rebuilt from the tree before the next step picks
            // from it.
            engine.destroy(*some);
            flush();
            objects.clear();
            engine.scene().forEach([&](eng::GameObject& o) { objects.push_back(&o); });
        }
        // Each name is compared after each step, not just the one drawn, because moving or hiding
        // one object can change which other object comes first.
        for (const auto& n : names) {
            ASSERT_EQ(engine.find(n), walkFind(engine.scene(), n, true)) << "step " << step << " name " << n;
            ASSERT_EQ(engine.scene().findIncludingInactive(n), walkFind(engine.scene(), n, false)) << "step " << step;
        }
        for (const auto& t : tags) {
            auto expected = walkTag(engine.scene(), t);
            ASSERT_EQ(engine.findAllWithTag(t), expected) << "step " << step << " tag " << t;
            // An empty walk must match a null result, not a leftover object.
            ASSERT_EQ(engine.findWithTag(t), expected.empty() ? nullptr : expected.front()) << "step " << step;
        }
    }
}
