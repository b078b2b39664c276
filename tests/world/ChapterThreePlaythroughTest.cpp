#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

TEST_F(ChapterThreePlaythrough, goes_from_the_loft_through_the_workshop_and_the_yard_to_the_van_and_records_level_three) {
    // The loft: the wrench, then the four screws of the door, which falls out onto the landing.
    take("gm_wrench01");
    walkTo(5.3f, 4.5f, 9.3f);
    for (const char* screw : {"screwObject3_1", "screwObject3_2", "screwObject3_3", "screwObject3_4"}) {
        lookAt(screw);
        tap(screw);
    }
    record("doorDown", "\"Dver\",\"screwObject3_1\"");
    wait(2.5f);
    record("doorGone", "\"Dver\"");
    // The hall: the hammer from the workbench breaks the wall into the garage.
    take("gm_molotok");
    walkTo(7.9f, 1.1f, 5.4f);
    lookAt("WallBreak");
    tap("WallBreak");
    wait(1.5f);
    record("wallBroken", "\"WallBreak\"");
    // The first wheel from the hall floor onto the van; the crowbar from the back of the garage.
    take("gm_wheel1");
    walkTo("\"ActionCar\"");
    tap("ActionCar");
    record("firstWheel", "\"NormalCar1_FrontLeftWheel\",\"NormalCar1_FrontRightWheel\"");
    take("gm_crowbar");
    // The grating over the back door, then the yard and the shed.
    walkTo(4.75f, 1.1f, 10.3f);
    lookAt("gratingYard");
    tap("gratingYard");
    wait(0.5f);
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
    EXPECT_FALSE(active("doorDown", "screwObject3_1"));
    EXPECT_FALSE(entry("doorGone", "Dver")["found"].get<bool>()) << "the door fell and went";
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

} // namespace
