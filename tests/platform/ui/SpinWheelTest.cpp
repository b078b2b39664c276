/*
 * Spins a wheel of weighted pieces on an engine stepped by hand, and checks the draw, the geometry
 * and the motion apart before joining them. Chance decides which piece is drawn, while the angle
 * decides which piece lies under the pointer; a finished spin must make the two agree. The end
 * callback collects the reported pieces in a list that the tests compare with the final angle.
 * Frames of 0.02 s stand in for real time, so a spin of two seconds takes about a hundred of them.
 */
#include "platform/ui/SpinWheel.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using eng::ui::SpinWheel;
using eng::ui::WheelPiece;

/// A wheel of four pieces, the second never drawn, on a bare engine.
class SpinWheelTest : public ::testing::Test {
protected:
    // The engine comes first because the members below are references to objects created in it,
    // and because it must outlive them.
    eng::Engine engine{test::fixtureConfig("ui")};
    eng::GameObject& host = engine.createObject("Wheel");
    eng::GameObject& face = engine.createObject("WheelFace", &host);
    eng::GameObject& mask = engine.createObject("WheelMask", &host);
    SpinWheel& wheel = host.addComponent<SpinWheel>();
    std::vector<WheelPiece> won;

    void SetUp() override {
        // Each piece gives label, amount, chance and index. The chances add up to 4, so the shares
        // are 1/4, 0, 1/2 and 1/4.
        wheel.pieces = {{"10", 10, 1.0f, 0}, {"none", 500, 0.0f, 1}, {"20", 20, 2.0f, 2}, {"40", 40, 1.0f, 3}};
        wheel.wheel = &face;
        wheel.inputMask = &mask;
        wheel.duration = 2.0f;
        wheel.SetSpinEnd([this](const WheelPiece& p) { won.push_back(p); });
        engine.frame(0.02f);
    }
    void spinToEnd() {
        wheel.Spin();
        // The limit of 200 frames is about twice the length of a spin, so a wheel that never stops
        // fails a test instead of hanging it.
        for (int i = 0; i < 200 && wheel.spinning(); ++i) engine.frame(0.02f);
    }
};

TEST_F(SpinWheelTest, draws_each_piece_in_proportion_to_its_chance) {
    EXPECT_EQ(wheel.draw(0.0f)->Amount, 10);
    // The roll is scaled by the total chance of 4: 0.24 gives 0.96, inside the first piece's share
    // of 1, while 0.26 gives 1.04 and passes to the third, since the second has no share. A roll
    // of exactly 1 must still yield the last piece.
    EXPECT_EQ(wheel.draw(0.24f)->Amount, 10);
    EXPECT_EQ(wheel.draw(0.26f)->Amount, 20);
    EXPECT_EQ(wheel.draw(0.74f)->Amount, 20);
    EXPECT_EQ(wheel.draw(0.76f)->Amount, 40);
    EXPECT_EQ(wheel.draw(1.0f)->Amount, 40);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) counts[wheel.draw(engine.random().value())->Amount]++;
    // Uses count() because reading counts[500] would insert the key.
    EXPECT_EQ(counts.count(500), 0u);
    // With 400 draws the standard deviation of this share is 0.025, so the tolerance is a little
    // over three of them.
    EXPECT_NEAR(counts[20] / 400.0, 0.5, 0.08);
    EXPECT_NEAR(counts[10] / 400.0, 0.25, 0.07);
}

TEST_F(SpinWheelTest, a_wheel_without_a_drawable_piece_draws_nothing) {
    // Zero and negative chances both rule a piece out, so there is nothing to draw and Spin() must
    // leave the wheel at rest.
    wheel.pieces = {{"a", 1, 0.0f, 0}, {"b", 2, -1.0f, 1}};
    EXPECT_EQ(wheel.draw(0.5f), nullptr);
    wheel.Spin();
    EXPECT_FALSE(wheel.spinning());
}

TEST_F(SpinWheelTest, the_pointer_reads_the_pieces_clockwise_from_the_top) {
    // Four pieces of 90 degrees; turning the wheel clockwise brings the last piece to the pointer.
    EXPECT_EQ(wheel.pieceAt(0.0f)->Index, 0);
    // Slices are equal whatever their chance, so the undrawable piece still fills its 90 degrees.
    // The pointer reads the slice at minus the angle: -100 reads 100 degrees, in slice 1, and 45
    // reads 315 degrees, in slice 3.
    EXPECT_EQ(wheel.pieceAt(-100.0f)->Index, 1);
    EXPECT_EQ(wheel.pieceAt(45.0f)->Index, 3);
    EXPECT_EQ(wheel.pieceAt(135.0f)->Index, 2);
    EXPECT_EQ(wheel.pieceAt(720.0f + 45.0f)->Index, 3);
}

TEST_F(SpinWheelTest, a_spin_turns_eases_out_and_stops_on_the_piece_it_reports) {
    wheel.Spin();
    EXPECT_TRUE(wheel.spinning());
    EXPECT_TRUE(mask.activeSelf()) << "the mask takes every press while the wheel turns";
    float last = wheel.angle(), firstStep = 0.0f, lastStep = 0.0f;
    for (int i = 0; i < 200 && wheel.spinning(); ++i) {
        engine.frame(0.02f);
        if (!wheel.spinning()) break;  // the stop folds the angle back into one turn
        const float step = wheel.angle() - last;
        // Keeps the first step that is not zero, so a frame without movement does not count as the
        // start.
        if (firstStep == 0.0f) firstStep = step;
        lastStep = step;
        EXPECT_GE(step, 0.0f);
        last = wheel.angle();
    }
    ASSERT_FALSE(wheel.spinning());
    EXPECT_GT(firstStep, 20.0f * lastStep) << "fast at first, slow at the stop";
    EXPECT_FALSE(mask.activeSelf());
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].Index, wheel.pieceAt(wheel.angle())->Index);
    EXPECT_NE(won[0].Amount, 500);
    // The wheel's angle grows clockwise while the transform's z grows counter-clockwise within 0
    // to 360: an angle of 90 shows as 270. Zero is handled apart because it would otherwise give
    // 360.
    EXPECT_NEAR(face.transform().localEulerAngles().z, wheel.angle() > 0.0f ? 360.0f - wheel.angle() : 0.0f, 0.01f);
}

TEST_F(SpinWheelTest, a_request_while_turning_does_not_start_another_spin) {
    wheel.Spin();
    engine.frame(0.5f);
    const float angle = wheel.angle();
    wheel.Spin();
    EXPECT_TRUE(wheel.spinning());
    engine.frame(0.02f);
    // The angle must go on from where it was; a restarted spin would also show up below as a
    // second reported piece.
    EXPECT_GT(wheel.angle(), angle);
    for (int i = 0; i < 200 && wheel.spinning(); ++i) engine.frame(0.02f);
    EXPECT_EQ(won.size(), 1u);
}

TEST_F(SpinWheelTest, the_same_seed_draws_the_same_pieces) {
    // Only the generator and the list are reset between runs. The second run starts from the angle
    // where the first one stopped, so equal results show that the seed alone decides the pieces.
    auto fiveSpins = [this](std::uint32_t seed) {
        engine.random().reseed(seed);
        won.clear();
        for (int i = 0; i < 5; ++i) spinToEnd();
        std::vector<int> pieces;
        for (const auto& p : won) pieces.push_back(p.Index);
        return pieces;
    };
    const auto first = fiveSpins(7);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(fiveSpins(7), first);
}

} // namespace
