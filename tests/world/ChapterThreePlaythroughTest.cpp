#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "support/Environment.h"
#include "support/GameScenario.h"
#include "support/TempFolder.h"

namespace {

/// Chapter three from its first frame to its ending, in the Ghost mode, as a player plays it:
/// walks over the navigation mesh, turns of the view, taps on the things.
class ChapterThreePlaythrough : public test::GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        scene = "game3";
    }

    std::string script;

    /// Walks there; the lines after it wait for the walk to end.
    void walkTo(const std::string& target) {
        next("\"walkTo\":" + target);
        after = true;
    }
    void walkTo(float x, float y, float z) { walkTo("[" + num(x) + "," + num(y) + "," + num(z) + "]"); }
    void lookAt(const std::string& name) { next("\"lookAt\":\"" + name + "\""); after = true; }
    void tap(const std::string& name) { next("\"tap\":\"" + name + "\""); }
    void click(const std::string& button) { next("\"click\":\"" + button + "\""); }
    void record(const std::string& label, const std::string& objects) {
        next("\"dump\":\"" + label + "\",\"objects\":[" + objects + "]");
    }
    /// Lets the game run on before the next line.
    void wait(float seconds) { next("\"dump\":\"waited\"", seconds); }
    /// Walks to a ground item and takes it.
    void take(const std::string& item) {
        walkTo("\"" + item + "\"");
        tap(item);
    }

    std::vector<std::string> stuckWalks() const {
        std::vector<std::string> out;
        for (const json& r : records)
            if (r["label"] == "stuck") out.push_back(r["target"].get<std::string>());
        return out;
    }

private:
    bool after = false;
    float sinceWalk = 0.0f;
    /// A line `delay` seconds after the one before, or after the walk or turn before it.
    void next(const std::string& body, float delay = 0.3f) {
        sinceWalk = after ? delay : sinceWalk + delay;
        script += line(sinceWalk, (after ? "\"after\":\"walk\"," : "") + body);
        after = false;
    }
};

TEST_F(ChapterThreePlaythrough, goes_from_the_loft_through_the_workshop_the_yard_and_the_shed_to_the_van_and_records_level_three) {
    // The loft: a turn in its locker, the wrench, then the four screws of the door, which falls
    // out onto the landing.
    walkTo("\"LockerLoft\"");
    tap("LockerLoft");
    record("hidden", "\"icoShowMe\"");
    click("icoShowMe");
    record("out", "\"icoShowMe\"");
    take("gm_wrench01");
    walkTo(5.3f, 4.5f, 9.3f);
    for (const char* screw : {"screwObject3_1", "screwObject3_2", "screwObject3_3", "screwObject3_4"}) {
        lookAt(screw);
        tap(screw);
    }
    record("doorDown", "\"Dver\",\"screwObject3_1\"");
    wait(2.5f);
    record("doorGone", "\"Dver\"");
    // The hall: the crowbar from the shelf opens the grating over the back door; the hammer
    // from the shed's shelf breaks the wall into the garage; the first wheel from the garage's
    // back onto the van.
    take("gm_crowbar");
    walkTo(4.75f, 1.1f, 10.3f);
    lookAt("gratingYard");
    tap("gratingYard");
    wait(0.5f);
    record("gratingOpen", "\"gratingYard\"");
    take("gm_molotok");
    walkTo(7.9f, 1.1f, 5.4f);
    lookAt("WallBreak");
    tap("WallBreak");
    wait(1.5f);
    record("wallBroken", "\"WallBreak\"");
    take("gm_wheel1");
    walkTo("\"ActionCar\"");
    tap("ActionCar");
    record("firstWheel", "\"NormalCar1_FrontLeftWheel\",\"NormalCar1_FrontRightWheel\"");
    // The second wheel and the petrol from the yard and the shed, one at a time.
    take("gm_wheel2");
    walkTo("\"ActionCar\"");
    tap("ActionCar");
    take("gm_jerrycan");
    walkTo("\"ActionCar\"");
    tap("ActionCar");
    record("ready", "\"NormalCar1_FrontRightWheel\"");
    // Upstairs through the office door: the screwdriver breaks the safe; the car key inside
    // starts the van.
    take("gm_screwdriver");
    walkTo(3.4f, 4.5f, 2.4f);
    lookAt("doorOffice");
    tap("doorOffice");
    walkTo(8.5f, 4.5f, 4.1f);
    lookAt("SafeDoor");
    tap("SafeDoor");
    wait(0.3f);
    tap("gm_keycar");
    walkTo("\"ActionCar\"");
    tap("ActionCar");
    wait(1.0f);
    record("ending", "");
    play(script);

    EXPECT_EQ(stuckWalks(), std::vector<std::string>{}) << "every walk got where it went";
    EXPECT_EQ(state("hidden")["PlayerHide"], 1);
    EXPECT_TRUE(active("hidden", "icoShowMe"));
    EXPECT_EQ(state("out")["PlayerHide"], 0);
    EXPECT_FALSE(active("out", "icoShowMe"));
    EXPECT_FALSE(active("doorDown", "screwObject3_1"));
    EXPECT_FALSE(entry("doorGone", "Dver")["found"].get<bool>()) << "the door fell and went";
    EXPECT_LT(position("gratingOpen", "gratingYard").y, 0.0f) << "the grating lies flat";
    EXPECT_FALSE(entry("wallBroken", "WallBreak")["found"].get<bool>());
    EXPECT_TRUE(active("firstWheel", "NormalCar1_FrontLeftWheel"));
    EXPECT_FALSE(active("firstWheel", "NormalCar1_FrontRightWheel"));
    EXPECT_TRUE(active("ready", "NormalCar1_FrontRightWheel"));
    EXPECT_EQ(state("ready")["carKoleso"], 2);
    EXPECT_EQ(state("ready")["carBenzin"], 1);

    EXPECT_EQ(at("ending")["scene"], "final");
    EXPECT_EQ(state("ending")["Level"], 3);
    EXPECT_EQ(state("ending")["Achievement1"], 1);
    const json saved = json::parse(testing_support::readText(dir.path() / "data" / "saves" / "save.txt.json"));
    EXPECT_EQ(saved["Level"], 3);
    EXPECT_EQ(saved["Achievement1"], 1);
}

/// A windowed run of "game3" that takes a picture of what the player first sees.
class ChapterThreeScreenshot : public test::GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        scene = "game3";
    }
};

TEST_F(ChapterThreeScreenshot, wakes_the_player_in_the_lamp_lit_loft_facing_its_screwed_door) {
    if (!std::getenv("DISPLAY")) return ::test::noDisplay("no display");
    const auto picture = dir.path() / "game3.png";
    play("", {"--screenshot", picture.string(), "--frames", "30"});

    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(picture.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(rgb, nullptr) << "no picture written";
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    double red = 0, blue = 0, light = 0, light2 = 0;
    int n = 0;
    for (int y = 150; y < 560; y += 4)
        for (int x = 350; x < 930; x += 4, ++n) {
            const unsigned char* p = rgb + (y * w + x) * 3;
            const double l = (p[0] + p[1] + p[2]) / 3.0;
            red += p[0];
            blue += p[2];
            light += l;
            light2 += l * l;
        }
    const double mean = light / n;
    EXPECT_GT(red, blue * 1.2) << "lamplight is warm";
    EXPECT_GT(mean, 12.0) << "the loft is lit";
    EXPECT_LT(mean, 150.0) << "dimly";
    EXPECT_GT(light2 / n - mean * mean, 25.0) << "walls, floor, mattress and door, not a flat colour";
    // The door ahead: lamp-lit planks, redder than the wall on either side of its doorway (the
    // planks by their light probe, the walls by the lightmap).
    auto meanRed = [&](int x0, int x1) {
        double sum = 0;
        int count = 0;
        for (int y = 320; y < 500; y += 2)
            for (int x = x0; x < x1; x += 2, ++count) sum += rgb[(y * w + x) * 3];
        return sum / count;
    };
    const double door = meanRed(615, 715), walls = (meanRed(420, 560) + meanRed(760, 880)) / 2;
    EXPECT_GT(door, walls * 1.05) << "door " << door << ", walls " << walls;
    stbi_image_free(rgb);
}

} // namespace
