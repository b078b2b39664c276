/*
 * Checks the builders that turn a few numbers into boxes for walls, stairs, floors, fences and
 * trees. Most tests fill in a builder, call pieces() and compare centres, sizes and flags, picking
 * pieces by their role; these need no engine. For walls the boxes are reduced to spans along the
 * wall and up it, so that the expected layout can be written as plain rectangles. The last test
 * loads a scene and checks that such pieces arrive as child objects with renderers, colliders and
 * navigation marks.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/level/Floors.h"
#include "platform/level/Fence.h"
#include "platform/level/Stairs.h"
#include "platform/level/Trees.h"
#include "platform/level/Storey.h"
#include "platform/nav/NavExclude.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

namespace {

/// A piece's extent along a wall from x = 0 and its height: [u0, u1] x [v0, v1].
struct Span {
    float u0, u1, v0, v1;
    // Edges are worked out from centre and size, so rounding can move them a little; a tolerance
    // of 0.1 mm absorbs that.
    bool operator==(const Span& o) const {
        auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
        return near(u0, o.u0) && near(u1, o.u1) && near(v0, o.v0) && near(v1, o.v1);
    }
};
// Lets GoogleTest print spans readably when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Span& s) {
    return os << "[" << s.u0 << ".." << s.u1 << " x " << s.v0 << ".." << s.v1 << "]";
}

// Copies the pieces of one role and keeps their order, which the tests on treads, boards and posts
// index into.
std::vector<eng::LevelPiece> only(const std::vector<eng::LevelPiece>& pieces, const std::string& role) {
    std::vector<eng::LevelPiece> out;
    std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(out), [&](const auto& p) { return p.role == role; });
    return out;
}

// Reads x and y alone, so it suits walls along x; one along z would show its thickness as its
// width. The result is sorted left to right and then bottom to top, so expected lists do not
// depend on the order of building.
std::vector<Span> spans(const std::vector<eng::LevelPiece>& pieces) {
    std::vector<Span> out;
    for (const auto& p : pieces)
        out.push_back({p.centre.x - p.size.x / 2, p.centre.x + p.size.x / 2, p.centre.y - p.size.y / 2, p.centre.y + p.size.y / 2});
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.u0 != b.u0 ? a.u0 < b.u0 : a.v0 < b.v0; });
    return out;
}

/// The pieces of a storey of one 6 m wall along +x, 3 m high, doors 2.3 m and windows from 1 m
/// to 2 m, with the given openings and sides.
std::vector<eng::LevelPiece> wall(const nlohmann::json& openings) {
    // The door height is not set here: the 2.3 m in the expected spans is the storey's default.
    eng::Storey s;
    s.height = 3.0f;
    s.window = {1.0f, 1.0f};
    nlohmann::json w = {{"from", {0, 0}}, {"to", {6, 0}}};
    // Merges the case's keys, such as "doors" or "left", into the wall object beside its two ends.
    w.update(openings);
    // An empty string means success. EXPECT is used because ASSERT returns without a value and
    // cannot stand in a function that has a result.
    EXPECT_EQ(s.readWalls(nlohmann::json::array({w})), "");
    return s.pieces();
}

// One wall layout and the pieces it must give. The text in what becomes the test's name, so it has
// to stay unique once its punctuation is replaced.
struct WallCase {
    const char* what;
    // An opening is its start along the wall, its width and, for a door, optionally its own
    // height: {2, 1.2, 1.45} opens from 2 m to 3.2 m and leaves wall from 1.45 m up.
    nlohmann::json openings;
    std::vector<Span> walls;
    int jambs, lintels, panes;
};

class WallOpenings : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallOpenings, build_the_solid_pieces_around_each_opening_and_frame_it) {
    const WallCase& c = GetParam();
    std::vector<eng::LevelPiece> pieces = wall(c.openings);
    EXPECT_EQ(spans(only(pieces, "wall")), c.walls);
    for (const auto& p : only(pieces, "wall")) EXPECT_TRUE(p.solid && p.visible && !p.navExclude);
    EXPECT_EQ(only(pieces, "jamb").size(), static_cast<std::size_t>(c.jambs));
    EXPECT_EQ(only(pieces, "lintel").size(), static_cast<std::size_t>(c.lintels));
    auto glass = only(pieces, "glass");
    ASSERT_EQ(glass.size(), static_cast<std::size_t>(c.panes));
    for (const auto& g : glass) EXPECT_TRUE(g.solid && g.navExclude) << "panes stop the player but not the bake";
}

// A door at 2 m, 1 m wide, leaves full-height wall on 0..2 and 3..6 and a head from 2.3 to 3 above
// it. A window adds the part below its sill, 0..1, which makes four pieces. An opening that ends
// at the wall's end has no wall after it, and no piece of zero width may appear there.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallOpenings,
    ::testing::Values(
        WallCase{"a door", {{"doors", {{2, 1}}}}, {{0, 2, 0, 3}, {2, 3, 2.3f, 3}, {3, 6, 0, 3}}, 2, 1, 0},
        WallCase{"a window", {{"windows", {{2, 1}}}}, {{0, 2, 0, 3}, {2, 3, 0, 1}, {2, 3, 2, 3}, {3, 6, 0, 3}}, 2, 1, 1},
        WallCase{"a door and a window",
                 {{"doors", {{1, 1}}}, {"windows", {{4, 1}}}},
                 {{0, 1, 0, 3}, {1, 2, 2.3f, 3}, {2, 4, 0, 3}, {4, 5, 0, 1}, {4, 5, 2, 3}, {5, 6, 0, 3}},
                 4, 2, 1},
        WallCase{"a door at the wall's end", {{"doors", {{5, 1}}}}, {{0, 5, 0, 3}, {5, 6, 2.3f, 3}}, 2, 1, 0},
        WallCase{"a low opening of its own height", {{"doors", {{2, 1.2, 1.45}}}}, {{0, 2, 0, 3}, {2, 3.2f, 1.45f, 3}, {3.2f, 6, 0, 3}}, 2, 1, 0}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "a door at the
        // wall's end" becomes a_door_at_the_wall_s_end. The cast matters because isalnum is
        // undefined for negative char values.
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(Wall, moving_a_doorway_is_one_number_and_the_pieces_and_frame_follow) {
    auto before = wall({{"doors", {{1, 1}}}});
    auto after = wall({{"doors", {{3.5, 1}}}});
    // The door now covers 3.5 to 3.5 + 1 = 4.5, and the wall on both sides has to end exactly
    // there.
    EXPECT_EQ(spans(only(after, "wall")), (std::vector<Span>{{0, 3.5f, 0, 3}, {3.5f, 4.5f, 2.3f, 3}, {4.5f, 6, 0, 3}}));
    auto jambs = spans(only(after, "jamb"));
    ASSERT_EQ(jambs.size(), 2u);
    EXPECT_NEAR(jambs[0].u1, 3.5f, 1e-4f) << "the jambs stand at the opening's sides";
    EXPECT_NEAR(jambs[1].u0, 4.5f, 1e-4f);
    EXPECT_EQ(only(before, "wall").size(), only(after, "wall").size());
}

TEST(Wall, papers_only_the_sides_it_is_told_and_finishes_around_the_openings) {
    auto pieces = wall({{"left", {0.4, 0.3, 0.2}}, {"windows", {{2, 1}}}});
    for (const auto& p : only(pieces, "paper")) EXPECT_GT(p.centre.z, 0.1f) << "left of a wall along +x is +z";
    // Full-height stretches [0, 2] and [3, 6] get panel, paper, rail and skirting; under the
    // window a panel and skirting; above it paper only.
    EXPECT_EQ(only(pieces, "rail").size(), 2u);
    EXPECT_EQ(only(pieces, "skirt").size(), 3u);
    EXPECT_EQ(only(pieces, "panel").size(), 3u);
    EXPECT_EQ(only(pieces, "paper").size(), 3u);
}

// A wall along z needs no 90 degree turn: its length goes into size.z and its thickness into
// size.x, so rotation must be exactly zero.
TEST(Wall, a_wall_along_z_keeps_its_boxes_unturned_and_swaps_their_sides) {
    eng::Storey s;
    ASSERT_EQ(s.readWalls(nlohmann::json::parse(R"([{"from": [2, 0], "to": [2, 4], "doors": [[1, 1]]}])")), "");
    for (const auto& p : only(s.pieces(), "wall")) {
        EXPECT_EQ(p.rotation, glm::vec3(0.0f));
        EXPECT_FLOAT_EQ(p.centre.x, 2.0f);
        EXPECT_FLOAT_EQ(p.size.x, s.thickness);
    }
}

TEST(Wall, openings_that_overlap_or_run_past_the_end_are_refused_with_a_reason) {
    // The first door would end at 3.5 + 1 = 4.5 on a 4 m wall; in the second case the door covers
    // 1..2 and the window 1.5..2.5. The misspelt key has to be reported, since ignoring it would
    // silently build a wall without its door.
    const struct {
        const char* walls;
        const char* message;
    } cases[] = {
        {R"([{"from": [0, 0], "to": [4, 0], "doors": [[3.5, 1]]}])", "past the wall's ends"},
        {R"([{"from": [0, 0], "to": [4, 0], "doors": [[1, 1]], "windows": [[1.5, 1]]}])", "overlap"},
        {R"([{"from": [0, 0], "to": [0, 0]}])", "two different ends"},
        {R"([{"from": [0, 0], "to": [4, 0], "door": [[1, 1]]}])", "unknown key 'door'"},
    };
    for (const auto& c : cases) {
        eng::Storey s;
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(s.readWalls(nlohmann::json::parse(c.walls)).find(c.message), std::string::npos) << c.walls;
    }
}

TEST(Stairs, rise_in_even_steps_to_the_upper_floor_over_a_solid_ramp_through_the_nosings) {
    eng::Stairs st;
    st.steps = 10;
    st.length = 4.0f;
    st.height = 2.0f;
    st.width = 1.0f;
    auto pieces = st.pieces();
    auto treads = only(pieces, "tread");
    ASSERT_EQ(treads.size(), 10u);
    for (std::size_t k = 0; k < treads.size(); ++k) {
        // Ten steps over 2 m rise 0.2 m each. The top of tread k lies at 0.2 * (k + 1), so the
        // last one is level with the upper floor at 2.0.
        EXPECT_NEAR(treads[k].centre.y + treads[k].size.y / 2, 0.2f * static_cast<float>(k + 1), 1e-4f);
        EXPECT_NEAR(treads[k].centre.z, 0.4f * (static_cast<float>(k) + 0.5f), 1e-4f);
    }
    auto ramp = only(pieces, "ramp");
    ASSERT_EQ(ramp.size(), 1u);
    EXPECT_TRUE(ramp[0].solid && !ramp[0].visible);
    // The ramp is the slope's hypotenuse, sqrt(16 + 4), about 4.47 m. The stairs climb towards +z
    // and a positive turn about x would tip that end down, so the angle of about 26.6 degrees is
    // negative.
    EXPECT_NEAR(ramp[0].size.z, std::sqrt(4.0f * 4.0f + 2.0f * 2.0f), 1e-4f);
    EXPECT_NEAR(ramp[0].rotation.x, -glm::degrees(std::atan2(2.0f, 4.0f)), 1e-3f);
    auto banister = only(pieces, "banister");
    ASSERT_EQ(banister.size(), 1u);
    EXPECT_TRUE(banister[0].solid && banister[0].navExclude);
    EXPECT_LT(banister[0].centre.x, 0.0f) << "the rail on the left when climbing";
    EXPECT_EQ(only(pieces, "baluster").size(), static_cast<std::size_t>(st.balusters));
}

TEST(BoardFloor, lays_boards_at_their_pitch_less_the_gap_cuts_the_last_and_repeats_the_colours) {
    eng::BoardFloor f;
    f.along = "z";
    // The rectangle is x0, z0, x1, z1, here 1 m across the boards and 2 m along them. The number
    // after it is the index of the first board's colour: 1 gives colours 1, 2, 0, 1.
    f.areas = {{{0.0f, 0.0f, 1.0f, 2.0f}, 1}};
    f.colors = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1)};
    auto boards = f.pieces();
    ASSERT_EQ(boards.size(), 4u);
    // The pitch is 0.32 m with a gap of 0.012, which leaves 0.308 of board. Three pitches reach
    // 0.96; the remaining 0.04 less the gap gives the last board 0.028, centred at 0.98.
    const float widths[] = {0.308f, 0.308f, 0.308f, 0.028f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(boards[i].size.x, widths[i], 1e-4f) << i;
        EXPECT_NEAR(boards[i].size.z, 2.0f, 1e-4f) << "boards run the area's length";
        EXPECT_EQ(boards[i].color, f.colors[(i + 1) % 3]) << "colours from the area's first";
    }
    EXPECT_NEAR(boards[3].centre.x, 0.98f, 1e-4f) << "the last board fills what remains";
}

TEST(BoardFloor, a_stairwell_splits_the_boards_and_each_part_starts_at_its_edge) {
    eng::BoardFloor f;
    f.along = "x";
    f.areas = {{{0.0f, 0.0f, 2.0f, 2.0f}, 0}};
    // The hole takes the full length in x and 0.5 to 1.1 in z, so it cuts across the direction in
    // which boards are laid side by side.
    f.holes = {{0.0f, 0.5f, 2.0f, 1.1f}};
    auto boards = f.pieces();
    std::vector<float> starts;
    for (const auto& b : boards) {
        EXPECT_FALSE(b.centre.z > 0.5f && b.centre.z < 1.1f) << "no board in the hole";
        // Adding the gap back gives the edge where the board's strip begins, not that of the
        // visible board.
        starts.push_back(b.centre.z - (b.size.z + f.gap) / 2);
    }
    // 1.1 is no multiple of the pitch from the area's edge, so a strip beginning there shows that
    // laying starts afresh behind the hole.
    EXPECT_NE(std::find_if(starts.begin(), starts.end(), [](float s) { return std::abs(s - 1.1f) < 1e-4f; }), starts.end());
}

TEST(Slab, leaves_out_its_holes_in_strips) {
    eng::Slab s;
    s.rects = {{0, 0, 10, 10}};
    s.holes = {{4, 4, 6, 6}};
    s.solid = true;
    float area = 0.0f;
    for (const auto& p : s.pieces()) area += p.size.x * p.size.z;
    EXPECT_EQ(s.pieces().size(), 4u);
    // 10 * 10 less the 2 * 2 hole is 96; strips that overlapped or left a gap would change the
    // sum.
    EXPECT_NEAR(area, 96.0f, 1e-3f);
}

TEST(Fence, puts_a_post_at_every_bay_but_the_far_end_and_one_solid_along_each_run) {
    eng::Fence f;
    // The second run begins where the first ends. Its own first post stands on that corner, so a
    // post at the first run's far end would be a double.
    f.runs = {{0, 0, 0, 10}, {0, 10, 5, 10}};
    f.spacing = 2.4f;
    auto pieces = f.pieces();
    auto posts = only(pieces, "post");
    ASSERT_EQ(posts.size(), 4u + 2u) << "10 m in four bays of 2.5 m, 5 m in two";
    EXPECT_NEAR(posts[1].centre.z - posts[0].centre.z, 2.5f, 1e-4f);
    // The first run's posts stand at 0, 2.5, 5 and 7.5.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_LT(posts[i].centre.z, 9.0f) << "none at the first run's far end";
    auto solids = only(pieces, "fence");
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_TRUE(solids[0].solid && !solids[0].visible);
    EXPECT_NEAR(solids[0].size.z, 10.0f, 1e-4f);
    EXPECT_NEAR(solids[1].size.x, 5.0f, 1e-4f);
}

TEST(Trees, scatter_the_same_way_for_the_same_seed_and_keep_the_clearing_free) {
    eng::Trees a, b, c;
    for (eng::Trees* t : {&a, &b, &c}) {
        t->scatterCount = 30;
        t->scatterArea = {-20, -20, 20, 20};
        t->scatterClear = {-10, -10, 10, 10};
    }
    // a and b keep the default seed, which has to differ from 2 for the last check to hold.
    c.seed = 2;
    auto ta = a.allTrees(), tb = b.allTrees(), tc = c.allTrees();
    // The clearing takes a quarter of the area, 20 x 20 of 40 x 40, yet the full count is
    // required: a place inside it must not cost a tree.
    ASSERT_EQ(ta.size(), 30u);
    for (std::size_t i = 0; i < ta.size(); ++i) {
        EXPECT_FLOAT_EQ(ta[i].x, tb[i].x);
        EXPECT_FALSE(std::abs(ta[i].x) < 10 && std::abs(ta[i].z) < 10) << "in the clearing";
    }
    EXPECT_NE(ta[0].x, tc[0].x) << "another seed, other places";
}

TEST(LevelBuilder, builds_its_pieces_as_static_boxes_in_a_loaded_scene) {
    eng::Engine engine(test::fixtureConfig("level"));
    // Physics goes in before the scene is loaded, so it is there when the pieces get their
    // colliders.
    eng::installPhysics(engine);
    ASSERT_TRUE(engine.loadSceneNow("room"));
    eng::GameObject* room = engine.find("Room");
    ASSERT_NE(room, nullptr);
    int walls = 0, panes = 0, boards = 0;
    for (const auto& child : room->children()) {
        // The pieces become children named after their roles, which is how they are told apart
        // here.
        if (child->name() == "wall") {
            ++walls;
            EXPECT_NE(child->getComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_NE(child->getComponent<eng::BoxCollider>(), nullptr);
        }
        if (child->name() == "glass") {
            ++panes;
            ASSERT_NE(child->getComponent<eng::NavExclude>(), nullptr);
            EXPECT_FALSE(child->getComponent<eng::NavExclude>()->carve);
        }
        if (child->name() == "board") ++boards;
    }
    EXPECT_EQ(walls, 6);
    EXPECT_EQ(panes, 1);
    EXPECT_EQ(boards, 4);
    // The solid pieces stand where the scene puts the room: a ray at the wall beside the
    // doorway hits, one through the doorway passes.
    auto* physics = engine.subsystem<eng::PhysicsSystem>();
    ASSERT_NE(physics, nullptr);
    // Both rays start 1 m up at z = -2 and run 4 m along +z, to z = 2; they differ by 1 m in x. No
    // frame is run before them, so the static boxes must be open to queries straight after
    // loading.
    EXPECT_TRUE(physics->raycast({10.5f, 1.0f, -2.0f}, {0, 0, 1}, 4.0f).has_value());
    EXPECT_FALSE(physics->raycast({11.5f, 1.0f, -2.0f}, {0, 0, 1}, 4.0f).has_value());
}

} // namespace
