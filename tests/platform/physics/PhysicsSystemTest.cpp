/*
 * Runs the physics inside a whole engine: the fixture installs the system, loads a scene and then
 * moves objects, walks the player or steps frames of 0.02 s. What comes of it is read back in
 * three ways: from rays and sphere casts asked of the system, from the transforms, and from the
 * strings that a probe component on the scene's objects writes down. Physics has to be installed
 * before the scene loads, and a changed position is followed by a frame before a cast is aimed at
 * the moved object. The last test leaves physics out and checks that the components then do
 * nothing.
 */
#include "platform/physics/PhysicsSystem.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "support/Require.h"
#include "support/TestEngine.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

/// Writes down the physics events its object receives.
class PhysicsProbe : public eng::Component, public eng::IControllerHitListener {
public:
    // Strings in the order the calls arrive, so a test can check order and count at once. An enter
    // carries the other object's tag as well as its name, an exit and a contact the name alone.
    std::vector<std::string> events;
    std::vector<eng::Contact> contacts;
    int controllerHits = 0;

    void onTriggerEnter(eng::GameObject& other) override { events.push_back("enter " + other.name() + " " + other.tag()); }
    void onTriggerExit(eng::GameObject& other) override { events.push_back("exit " + other.name()); }
    void onContact(const eng::Contact& c) override {
        events.push_back("contact " + c.other->name());
        contacts.push_back(c);
    }
    // Stands in for game code: the listener, not the controller, pushes the body. Kinematic bodies
    // are left alone, and the impulse acts at the point of the hit, so it can also set the body
    // spinning.
    void onControllerColliderHit(const eng::ControllerColliderHit& hit) override {
        ++controllerHits;
        // The player's push, as the movement controller does it.
        if (hit.rigidbody && !hit.rigidbody->isKinematic)
            hit.rigidbody->addImpulseAtPosition(hit.moveDirection * 2.0f, hit.point);
    }
};

} // namespace

// The tests look probes up on objects and never add one themselves, so the loaded scene has to be
// able to create the component, which is what the registration is for.
ENG_REGISTER_COMPONENT(PhysicsProbe)

namespace {

class PhysicsSystemTest : public ::testing::Test {
protected:
    // Declared before the physics reference because members are initialised in this order and
    // installPhysics needs a finished engine. Both exist before SetUp loads the scene, so the
    // room's components find physics in place.
    eng::Engine engine{test::fixtureConfig("physics")};
    eng::PhysicsSystem& physics = eng::installPhysics(engine);

    // A failed assertion here keeps the test body from running, so no test works on a half-loaded
    // room.
    void SetUp() override { ASSERT_TRUE(engine.loadSceneNow("room")); }

    eng::GameObject& object(const std::string& name) { return test::require(engine, name); }
    std::vector<std::string>& events(const std::string& name) {
        return test::require<PhysicsProbe>(object(name), "PhysicsProbe").events;
    }
    eng::CharacterController& player() {
        return test::require<eng::CharacterController>(object("FPSController"), "CharacterController");
    }
    // Moves the player like the movement controller: once per physics step, pressed to the ground.
    void walk(const glm::vec3& velocity, float seconds) {
        // Adding 0.5 rounds to the nearest count of steps. Without it a quotient such as 149.99
        // for 3 seconds would be cut to 149 instead of 150.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            // move() takes a distance, not a speed, hence the factor 0.02. The extra 2 units per
            // second downwards become 0.04 units a step, which keep the capsule on the floor and
            // let it sink when it gets shorter. The frame comes after the move, so it sees the
            // player at the new place.
            player().move((velocity + glm::vec3(0, -2, 0)) * 0.02f);
            engine.frame(0.02f);
        }
    }
    // Writes the transform and nothing else. A test that casts at the moved object runs a frame in
    // between.
    void moveTo(const std::string& name, const glm::vec3& p) { object(name).transform().setPosition(p); }
};

TEST_F(PhysicsSystemTest, RayMeetsTheFirstSolidAndPassesThroughTriggers) {
    auto hit = physics.raycast({0, 1.8f, 8}, {0, 0, -1});
    ASSERT_TRUE(hit);
    // Through the zone's volume, onto the player's head that sticks out of the capsule.
    EXPECT_EQ(hit->object->name(), "Head");
    EXPECT_EQ(hit->object->tag(), "PlayerHead");
    // The capsule's radius is 0.4, so a front at z 0.45 can belong to the head alone. From the
    // start at z 8 that makes 7.55 units.
    EXPECT_NEAR(hit->point.z, 0.45f, 0.01f);
    EXPECT_NEAR(hit->distance, 7.55f, 0.01f);

    auto low = physics.raycast({0, 0.5f, 8}, {0, 0, -1});
    ASSERT_TRUE(low);
    EXPECT_EQ(low->object->name(), "FPSController");
    // The capsule belongs to the CharacterController and not to a Collider component, so such a
    // hit names its object but has a null collider. Code that uses the collider of a hit must
    // allow for this.
    EXPECT_EQ(low->collider, nullptr);

    auto ceiling = physics.raycast({0, 5, 0}, {0, 1, 0});
    EXPECT_FALSE(ceiling);
}

// Guards against answers kept from an earlier ray: the same question is put three times while the
// door stands, has moved and is switched off.
TEST_F(PhysicsSystemTest, TheSameRayAskedAgainSeesWhatChangedSince) {
    const glm::vec3 from{0, 1, -8}, along{0, 0, 1};
    auto first = physics.raycast(from, along);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object->name(), "Door");
    // The door is centred at z -5 and 0.2 thick, so its near face lies at -5.1, 2.9 units from the
    // start at -8. Moved to -7, the face lies at -7.1 and 0.9 units remain.
    EXPECT_NEAR(first->distance, 2.9f, 0.01f);

    moveTo("Door", {0, 1, -7});
    engine.frame(0.02f);
    auto moved = physics.raycast(from, along);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->object->name(), "Door");
    EXPECT_NEAR(moved->distance, 0.9f, 0.01f);

    // No frame follows here: switching a collider off must count for the very next ray.
    object("Door").getComponent<eng::BoxCollider>()->setEnabled(false);
    auto through = physics.raycast(from, along);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->object->name(), "FPSController");
}

TEST_F(PhysicsSystemTest, ColliderSwitchedOffOrHiddenIsNeitherHitNorTouched) {
    auto* door = object("Door").getComponent<eng::BoxCollider>();
    door->setEnabled(false);
    auto hit = physics.raycast({0, 1, -8}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "FPSController");

    // The short reach keeps other things out of the answer: the player's capsule, the next thing
    // known on this line, begins at z 0.4, which is 2.6 units away.
    EXPECT_FALSE(physics.raycast({0, 1, 3}, {0, 0, -1}, 0.5f)) << "the hidden shelf";
    // Showing the object has to bring its collider back at once, as the ray follows without a
    // frame.
    object("Shelf").setActive(true);
    auto shelf = physics.raycast({0, 1, 3}, {0, 0, -1}, 0.7f);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->object->name(), "Shelf");
}

TEST_F(PhysicsSystemTest, CollidersFollowTheirObjectsAndTheirScale) {
    moveTo("Shelf", {20, 1, 20});
    object("Shelf").setActive(true);
    object("Shelf").transform().localScale = glm::vec3(4.0f);
    engine.frame(0.02f);
    auto hit = physics.raycast({20, 1, 30}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Shelf");
    // The front lies 2 units from the centre at z 20, four times the half depth of 0.5 that the
    // shelf has unscaled.
    EXPECT_NEAR(hit->point.z, 22.0f, 0.01f);

    // Meshes scale too: the ramp's top edge rises 1 unit over its 4 units of depth.
    auto ramp = physics.raycast({-10, 5, 10}, {0, -1, 0});
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->object->name(), "Ramp");
    // The ray comes down halfway along the slope, where half of the 1 unit rise is reached.
    EXPECT_NEAR(ramp->point.y, 0.5f, 0.01f);
}

TEST_F(PhysicsSystemTest, MeshColliderTakesTheShapeOfItsObjectsRenderer) {
    // The renderer's plane: 10 by 10, facing up.
    for (glm::vec3 from : {glm::vec3(15, 5, 15), glm::vec3(19.9f, 5, 10.1f)}) {
        auto hit = physics.raycast(from, {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), "Carpet");
        EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
    }
    auto beside = physics.raycast({9.5f, 5, 15}, {0, -1, 0});
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->object->name(), "Floor");
}

TEST_F(PhysicsSystemTest, MeshColliderWithBadIndicesIsLoggedAndCollidesWithNothing) {
    // Has to exist before the scene loads, because the message is written during the load.
    testing_support::LogCapture log;
    ASSERT_TRUE(engine.loadSceneNow("badmesh"));
    EXPECT_THAT(log.lines(), ElementsAre("MeshCollider on 'Torn': triangle indices do not fit 2 vertices; it collides "
                                         "with nothing"));
    EXPECT_FALSE(physics.raycast({0.5f, 1, 0}, {0, -1, 0}));
}

TEST_F(PhysicsSystemTest, SphereCastFindsTheGroundUnderThePlayer) {
    // The sphere starts at the centre of the player's own capsule, which must not count as a hit.
    // It travels 0.6 units, from height 1 down to its radius of 0.4, so a reach of 1 is enough.
    auto ground = physics.sphereCast({0, 1, 0}, 0.4f, {0, -1, 0}, 1.0f);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->object->name(), "Floor");
    EXPECT_NEAR(ground->normal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsSystemTest, TriggerReportsEnterAndExitOnceToBothObjects) {
    // 12 units at 0.08 a step take the player into the volume and out at the far side. The many
    // steps spent inside, or on the floor, must not add further events.
    walk({0, 0, 4}, 3.0f);
    EXPECT_THAT(events("Zone"), ElementsAre("enter FPSController Player", "exit FPSController"));
    EXPECT_THAT(events("FPSController"), ElementsAre("contact Floor", "enter Zone Alarm", "exit Zone"));
}

TEST_F(PhysicsSystemTest, DestroyingOrHidingAnObjectInsideAVolumeReportsItsExit) {
    moveTo("FPSController", {0, 1, 5});
    moveTo("GrandPA", {0.5f, 1, 5});
    engine.frame(0.02f);
    // Both objects come in during one frame, and the order between them is not promised.
    ASSERT_THAT(events("Zone"), UnorderedElementsAre("enter FPSController Player", "enter GrandPA Bot"));
    events("Zone").clear();
    object("FPSController").setActive(false);
    // Hiding reports the exit within setActive itself, whereas the destroyed object below is
    // checked after a frame.
    EXPECT_THAT(events("Zone"), ElementsAre("exit FPSController"));
    engine.destroy(object("GrandPA"));
    engine.frame(0.02f);
    EXPECT_THAT(events("Zone"), ElementsAre("exit FPSController", "exit GrandPA"));
    // One more frame shows that an exit already handed out does not come again.
    engine.frame(0.02f);
    EXPECT_EQ(events("Zone").size(), 2u);
}

TEST_F(PhysicsSystemTest, SwitchedOffColliderDoesNotTapAVolume) {
    object("GrandPA").getComponent<eng::Collider>()->setEnabled(false);
    moveTo("GrandPA", {0, 1, 5});
    test::runFrames(engine, 3);
    EXPECT_THAT(events("Zone"), IsEmpty());
}

TEST_F(PhysicsSystemTest, PursuerRunningIntoADoorReportsTheContactToBoth) {
    // Ends at x 0, in the middle of the door. The two overlap for many frames, and still one
    // contact is expected on each side.
    for (int i = 0; i <= 30; ++i) {
        moveTo("GrandPA", {-3.0f + 0.1f * i, 1, -5});
        engine.frame(0.02f);
    }
    EXPECT_THAT(events("Door"), ElementsAre("contact GrandPA"));
    EXPECT_THAT(events("GrandPA"), ElementsAre("contact Door"));
    const eng::Contact& c = object("Door").getComponent<PhysicsProbe>()->contacts.front();
    // The sign of the normal depends on which of the two it is seen from, so its size along x is
    // compared.
    EXPECT_NEAR(std::abs(c.normal.x), 1.0f, 0.1f);
}

TEST_F(PhysicsSystemTest, ControllerRunningIntoADoorReportsTheContactOnce) {
    walk({0, 0, -4}, 1.5f);
    EXPECT_THAT(events("Door"), ElementsAre("contact FPSController"));
    EXPECT_THAT(events("FPSController"), ElementsAre("contact Floor", "contact Door"));
    EXPECT_GT(object("FPSController").getComponent<PhysicsProbe>()->controllerHits, 0);
    // The walk would lead 6 units, but the door's face at z -4.9 stops the capsule one radius
    // short of it.
    EXPECT_NEAR(object("FPSController").transform().position().z, -4.9f + 0.4f, 0.03f);
}

TEST_F(PhysicsSystemTest, ControllerWalksAtItsSpeedAndStandsOnTheFloor) {
    walk({3, 0, 0}, 1.0f);
    EXPECT_NEAR(object("FPSController").transform().position().x, 3.0f, 0.05f);
    EXPECT_NEAR(object("FPSController").transform().position().y, 1.0f, 0.03f);
    EXPECT_TRUE(player().isGrounded());
    EXPECT_NEAR(player().velocity().x, 3.0f, 0.01f);
    // The wall at x 4.5 stops it.
    walk({3, 0, 0}, 1.0f);
    EXPECT_NEAR(object("FPSController").transform().position().x, 4.5f - 0.4f, 0.03f);
    EXPECT_TRUE(player().collisionFlags().sides);
}

TEST_F(PhysicsSystemTest, SwitchedOffControllerIsPutWhereTheScriptSaysAndWalksOnFromThere) {
    player().setEnabled(false);
    // A switched-off controller must neither move its object nor report any touch, which leaves
    // the transform free for a script to set.
    EXPECT_TRUE(player().move({1, 0, 0}).none());
    EXPECT_NEAR(object("FPSController").transform().position().x, 0.0f, 1e-5f);
    moveTo("FPSController", {-2, 1, 3});
    // Switched off it is no obstacle either.
    auto through = physics.raycast({-2, 0.3f, 6}, {0, 0, -1}, 10.0f);
    EXPECT_FALSE(through && through->object->name() == "FPSController");
    player().setEnabled(true);
    walk({0, 0, -2}, 0.5f);
    // Switching on takes over the place in the transform. Had the controller kept its old one, the
    // walk would have begun at x 0 and not at -2.
    EXPECT_NEAR(object("FPSController").transform().position().x, -2.0f, 0.01f);
    EXPECT_NEAR(object("FPSController").transform().position().z, 2.0f, 0.05f);
}

TEST_F(PhysicsSystemTest, ControllerCrouchesByChangingItsHeight) {
    player().height = 1.0f;
    walk({0, 0, 0}, 0.5f);
    // The position is the capsule's centre, so a height of 1 puts it at 0.5 above the floor. The
    // 25 steps press down by up to 1 unit, enough for the half unit it has to sink.
    EXPECT_NEAR(object("FPSController").transform().position().y, 0.5f, 0.03f);
    EXPECT_TRUE(player().isGrounded());
}

TEST_F(PhysicsSystemTest, ControllerPushesABodyThroughItsHitListener) {
    moveTo("FPSController", {1.5f, 1, -2});
    glm::vec3 before = object("Ball").transform().position();
    walk({3, 0, 0}, 0.5f);
    test::runFrames(engine, 10);
    EXPECT_GT(object("Ball").transform().position().x, before.x + 0.1f);
}

TEST_F(PhysicsSystemTest, KinematicBodySwitchedToDynamicFallsAndWritesBackItsPlace) {
    auto& crate = object("Crate");
    auto* body = crate.getComponent<eng::Rigidbody>();
    test::runFrames(engine, 10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 3.0f);
    body->isKinematic = false;
    test::runFrames(engine, 25);
    // 25 frames are 0.5 s, so the fall is about 1.23 units and the crate is near 1.77. The
    // tolerance covers the error of stepping.
    EXPECT_NEAR(crate.transform().position().y, 3.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    test::runFrames(engine, 100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    body->isKinematic = true;
    // Once kinematic again, the body takes its place from the transform, and no speed left from
    // the fall may carry it off.
    crate.transform().setPosition({-5, 4, 0});
    test::runFrames(engine, 10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 4.0f);
}

TEST_F(PhysicsSystemTest, BodyAddedAtRunTimeFallsAndTakesAForceOnce) {
    auto& door = object("Door");
    auto& body = door.addComponent<eng::Rigidbody>();
    body.useGravity = false;
    body.mass = 2.0f;
    // Given before the first frame after the body was added, so the force has to be kept until
    // that step. It yields 100 / 2 * 0.02 = 1 unit per second, and the second frame must not add
    // to it.
    body.addForce({100, 0, 0});
    EXPECT_FALSE(body.isKinematic);
    engine.frame(0.02f);
    EXPECT_NEAR(body.velocity().x, 100.0f / 2.0f * 0.02f, 1e-3f);
    engine.frame(0.02f);
    EXPECT_NEAR(body.velocity().x, 100.0f / 2.0f * 0.02f, 1e-3f);
    EXPECT_EQ(door.getComponent<eng::BoxCollider>()->attachedRigidbody(), &body);
    engine.destroy(body);
    engine.frame(0.02f);
    EXPECT_EQ(door.getComponent<eng::BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsSystemTest, BodyOnAHingeMovesTheColliderBelowItAndTheWholeDoor) {
    auto& hinge = object("Hinge");
    auto& body = hinge.addComponent<eng::Rigidbody>();
    // The collider sits on a child, and its body is found on the object above it.
    EXPECT_EQ(object("Leaf").getComponent<eng::BoxCollider>()->attachedRigidbody(), &body);
    body.addImpulseAtPosition({0, 0, 1.5f}, {-9, 2, -10});  // a shove at the top tips it over
    test::runFrames(engine, 150);
    // The leaf falls flat on the floor; the hinge goes with it, the handle does not hold it up.
    EXPECT_NEAR(object("Leaf").transform().position().y, 0.05f, 0.05f);
    EXPECT_LT(hinge.transform().position().y, 0.5f);
    glm::vec3 leafInHinge = hinge.transform().inverseTransformPoint(object("Leaf").transform().position());
    // Seen from the hinge the leaf is still at (1, 1, 0): the whole door moved as one rigid piece.
    EXPECT_NEAR(glm::length(leafInHinge - glm::vec3(1, 1, 0)), 0.0f, 1e-3f);
}

TEST_F(PhysicsSystemTest, BodyWithoutAColliderSaysSoOnce) {
    testing_support::LogCapture log;
    object("Shelf").setActive(true);
    auto& empty = engine.createObject("Empty");
    empty.addComponent<eng::Rigidbody>();
    test::runFrames(engine, 3);
    // Three frames and one line: the message must not come back with every step.
    EXPECT_THAT(log.lines(), ElementsAre("Rigidbody on 'Empty' has no solid box, sphere or capsule collider to move; it "
                                         "stays where it is"));
}

TEST_F(PhysicsSystemTest, RepeatedSceneLoadsKeepNoObjectsBehind) {
    std::size_t roomObjects = physics.objectCount();
    EXPECT_EQ(roomObjects, 13u);
    for (int i = 0; i < 100; ++i) {
        // Even rounds load the empty scene and odd ones the room, so anything left behind would
        // show up in the next count.
        ASSERT_TRUE(engine.loadSceneNow(i % 2 ? "room" : "empty"));
        test::runFrames(engine, 2);
        EXPECT_EQ(physics.objectCount(), i % 2 ? roomObjects : 1u);
    }
}

TEST_F(PhysicsSystemTest, DebugViewOutlinesTheColliders) {
    std::vector<eng::DebugLine> lines;
    physics.debugLines(lines);
    EXPECT_GE(lines.size(), 12u * 3);
}

// Builds its own engine because the fixture would install physics.
TEST(PhysicsComponents, DoNothingInAnEngineWithoutPhysics) {
    eng::Engine engine{test::fixtureConfig("physics")};
    ASSERT_TRUE(engine.loadSceneNow("room"));
    auto* controller = engine.find("FPSController")->getComponent<eng::CharacterController>();
    EXPECT_TRUE(controller->move({1, 0, 0}).none());
    test::runFrames(engine, 3);
    EXPECT_EQ(engine.find("Crate")->transform().position().y, 3.0f);
}

} // namespace
