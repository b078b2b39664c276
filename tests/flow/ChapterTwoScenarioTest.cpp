#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/GameScenario.h"

namespace {

/// Chapter two played headless from its first frame, as a player would: the opening flight,
/// then walks, turns and taps only.
class ChapterTwo : public test::GameScenario {
protected:
    /// The command line's last "--scene" wins, so the chapter scene replaces the default one.
    void playChapter(const std::string& script, std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--scene", "game2"});
        play(script, extra);
    }

    /// A line that waits for the walk in progress (if any) and comes `at` seconds after it.
    static std::string then(float at, const std::string& body) {
        return line(at, "\"after\":\"walk\"," + body);
    }
    static std::string walkTo(const std::string& target) { return then(0.3f, "\"walkTo\":" + target); }
    static std::string name(const std::string& n) { return "\"" + n + "\""; }
    static std::string point(float x, float y, float z) {
        return "[" + num(x) + "," + num(y) + "," + num(z) + "]";
    }
    /// Walk to a thing and tap it once there.
    static std::string fetch(const std::string& thing) {
        return walkTo(name(thing)) + then(0.2f, "\"tap\":" + name(thing));
    }

    json saved() const { return json::parse(testing_support::readText(dir.path() / "data" / "saves" / "save.txt.json")); }
    bool stuckSomewhere() const {
        for (const json& r : records)
            if (r["label"] == "stuck") return true;
        return false;
    }
    std::vector<std::string> scenesLoaded() const {
        std::vector<std::string> names;
        for (const json& r : records)
            for (const json& q : r["requests"])
                if (q["request"] == "scene") names.push_back(q["name"].get<std::string>());
        return names;
    }

    /// The films and their cameras in "final2", then the panels, then the main-menu button, which
    /// plays the rewarded video that is ready (5 s) before "main"; the times count from the last
    /// line, which ended the chapter.
    static std::string watchTheEnding() {
        const std::string films = "\"Game2Canoe\",\"CameraCanoe\",\"game2WalkFinish\",\"CameraWalk\",\"Panel1\",\"Panel2\"";
        return dump(3.0f, "film", films) + dump(17.5f, "before18", films) +
               dump(19.0f, "after18", films) + dump(28.5f, "after28", films) +
               line(29.0f, "\"click\":\"MainMenu\"") + dump(30.0f, "video") + dump(35.5f, "menu");
    }

    void expectTheEnding(const std::string& kept, const std::string& camera, const std::string& gone,
                         const std::string& goneCamera) {
        EXPECT_EQ(at("film")["scene"], "final2");
        EXPECT_TRUE(active("film", kept));
        EXPECT_TRUE(active("film", camera));
        EXPECT_EQ(entry("film", gone)["count"], 0) << "the other escape's film was destroyed";
        EXPECT_EQ(entry("film", goneCamera)["count"], 0) << "and its camera with it";
        EXPECT_FALSE(active("before18", "Panel1"));
        EXPECT_TRUE(active("after18", "Panel1"));
        EXPECT_FALSE(active("after18", "Panel2"));
        EXPECT_TRUE(active("after28", "Panel2"));
        EXPECT_EQ(at("video")["scene"], "final2");
        EXPECT_EQ(at("video")["requests"], json::parse(R"([{"request":"rewarded","shown":true,"personalised":true}])"));
        EXPECT_EQ(at("menu")["scene"], "main");
        EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"game2", "final2", "main"}));
    }
};

TEST_F(ChapterTwo, opens_with_a_seventeen_second_flight_that_holds_the_pursuers_and_the_clock_back) {
    const std::string seen = "\"PromoGame2\",\"GrandPA\",\"GrandMA\",\"DogGrandPa\",\"PanelBlock\",\"Chapter2\",\"TextTimer\"";
    const std::vector<std::pair<float, std::string>> moments = {
        {0.5f, "start"}, {4.0f, "low"}, {8.0f, "gliding"}, {12.0f, "rising"},
        {15.8f, "still"}, {16.9f, "ending"}, {17.2f, "ended"}, {22.0f, "later"}};
    std::string s;
    for (const auto& [t, label] : moments) s += dump(t, label, seen);
    playChapter(s);

    for (const auto& [t, label] : moments) {
        if (t > 17.0f) break;
        SCOPED_TRACE(label);
        EXPECT_TRUE(active(label, "PromoGame2"));
        EXPECT_GT(position(label, "PromoGame2").y, 1.8f) << "the viewpoint never comes down to 1.8";
        EXPECT_TRUE(active(label, "PanelBlock")) << "taps are kept off the grounds";
        EXPECT_EQ(entry(label, "Chapter2")["count"], 0);
        EXPECT_EQ(entry(label, "TextTimer")["text"], entry("start", "TextTimer")["text"]) << "the clock waits";
    }
    EXPECT_EQ(entry("ended", "PromoGame2")["count"], 0) << "the flight is over at 17 s";
    EXPECT_EQ(entry("ended", "PanelBlock")["count"], 0);
    EXPECT_TRUE(active("ended", "Chapter2"));
    EXPECT_EQ(entry("later", "TextTimer")["text"], "59:55") << "an hour's clock, running since 17 s";

    EXPECT_EQ(state("still")["PauseGame"], true);
    EXPECT_EQ(state("ending")["PauseGame"], false) << "the pursuers wake a second before the end";
    for (const char* pursuer : {"GrandPA", "GrandMA", "DogGrandPa"}) {
        SCOPED_TRACE(pursuer);
        EXPECT_LT(glm::distance(position("start", pursuer), position("still", pursuer)), 0.01f) << "still";
        EXPECT_GT(glm::distance(position("still", pursuer), position("later", pursuer)), 1.0f) << "on the move";
    }
}

// The whole of the boat's way, from the barn: cutters, the cable, the storehouse, the dark key,
// the gate, the paddle, the stairs down to the jetty and the boat.
TEST_F(ChapterTwo, is_won_by_boat_from_its_first_frame_and_ends_in_the_boat_film) {
    const std::string s = line(17.5f, "\"walkTo\":\"gm_kusachki\"") + then(0.2f, "\"tap\":\"gm_kusachki\"") +
        walkTo(name("RedCabel")) + then(0.2f, "\"tap\":\"RedCabel\"") +
        then(0.5f, "\"dump\":\"cut\",\"objects\":[\"CodeDoorGreen\",\"RedCabel\"]") +
        // Beside the doorway, clear of the leaf's swing, and in once it stands open.
        walkTo(point(-39.2f, 0.0f, 17.3f)) + then(0.2f, "\"tap\":\"DoorGame2\"") +
        then(1.5f, "\"walkTo\":" + point(-39.9f, 0.0f, 20.5f)) + fetch("gm_KeyDark") +
        // The gate swings into the field: in past its leaf, then on to the paddle.
        walkTo(point(26.5f, 0.0f, -5.0f)) + then(0.2f, "\"tap\":\"doorKeyDark\"") +
        then(1.5f, "\"walkTo\":" + point(30.0f, 0.0f, -3.0f)) + fetch("gm_canoe_paddle") + walkTo(name("canoe")) +
        then(0.3f, "\"dump\":\"atTheBoat\",\"objects\":[\"FPSController\"]") + then(0.2f, "\"tap\":\"canoe\"") +
        watchTheEnding();
    playChapter(s);

    EXPECT_FALSE(stuckSomewhere());
    EXPECT_TRUE(active("cut", "CodeDoorGreen")) << "the door's lamp lit with the cable cut";
    EXPECT_EQ(entry("cut", "RedCabel")["count"], 0);
    EXPECT_LT(player("atTheBoat").y, -4.0f) << "down at the water";
    expectTheEnding("Game2Canoe", "CameraCanoe", "game2WalkFinish", "CameraWalk");
    EXPECT_EQ(state("film")["Level"], 2);
    EXPECT_EQ(state("film")["Achievement3"], 1);
    EXPECT_EQ(state("film")["Achievement2"], 0);
    EXPECT_EQ(state("film")["game2_Final"], 0);
    const json file = saved();
    EXPECT_EQ(file["Level"], 2);
    EXPECT_EQ(file["Achievement3"], 1);
    EXPECT_EQ(file["Achievement2"], 0);
}

// The bridge's way: the hammer, the nails, the mended ladder to the loft and the saw, the
// board off the kennel, laid over the broken middle of the bridge.
TEST_F(ChapterTwo, is_won_over_the_bridge_from_its_first_frame_and_ends_in_the_road_film) {
    const std::string s = line(17.5f, "\"walkTo\":\"gm_molotok\"") + then(0.2f, "\"tap\":\"gm_molotok\"") +
                          fetch("nails") + fetch("ladderBroken") +
                          then(0.5f, "\"dump\":\"mended\",\"objects\":[\"ladderLong811u82\",\"ladderBroken\"]") +
                          fetch("gm_Saw") + then(0.3f, "\"dump\":\"loft\",\"objects\":[\"FPSController\"]") +
                          fetch("Wood") + then(0.5f, "\"walkTo\":\"gm_wood\"") + then(0.2f, "\"tap\":\"gm_wood\"") +
                          walkTo(point(0.0f, 0.0f, 32.3f)) + then(0.2f, "\"tap\":\"ActionWood\"") +
                          then(0.5f, "\"dump\":\"laid\",\"objects\":[\"set_wood\"]") +
                          walkTo(name("Game2FinishMost")) + then(0.0f, "\"dump\":\"escaped\"") + watchTheEnding();
    playChapter(s);

    EXPECT_FALSE(stuckSomewhere());
    EXPECT_TRUE(active("mended", "ladderLong811u82"));
    EXPECT_EQ(entry("mended", "ladderBroken")["count"], 0);
    EXPECT_GT(player("loft").y, 2.4f) << "up in the hayloft";
    EXPECT_TRUE(active("laid", "set_wood"));
    expectTheEnding("game2WalkFinish", "CameraWalk", "Game2Canoe", "CameraCanoe");
    EXPECT_EQ(state("film")["Level"], 2);
    EXPECT_EQ(state("film")["Achievement2"], 1);
    EXPECT_EQ(state("film")["Achievement3"], 0);
    EXPECT_EQ(state("film")["game2_Final"], 1);
    const json file = saved();
    EXPECT_EQ(file["Level"], 2);
    EXPECT_EQ(file["Achievement2"], 1);
    EXPECT_EQ(file["Achievement3"], 0);
}

} // namespace
