#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "support/GameScenario.h"

namespace {

/// Chapter one played from its first frame to the ending, as a player would: walking there,
/// turning to look, tapping things and buttons; no teleport.
class ChapterOnePlaythrough : public test::GameScenario {
protected:
    ChapterOnePlaythrough() { playOpening = true; }

    static constexpr const char* kSeed = "11";

    using Points = std::vector<glm::vec3>;

    /// The script of one way out, line by line; each step waits for the walk before it.
    struct Route {
        std::string lines;
        int waits = 0;
        Route& go(const Points& points) {
            for (const glm::vec3& p : points)
                add(0.05f, "\"walkTo\":[" + num(p.x) + "," + num(p.y) + "," + num(p.z) + "]");
            return *this;
        }
        Route& walk(const std::string& to) { return add(0.05f, "\"walkTo\":\"" + to + "\""); }
        Route& look(const std::string& at) { return add(0.05f, "\"lookAt\":\"" + at + "\""); }
        Route& tap(const std::string& what, float after = 0.3f) { return add(after, "\"tap\":\"" + what + "\""); }
        /// Walks up to a thing, faces it and taps it.
        Route& take(const std::string& what) { return walk(what).look(what).tap(what); }
        Route& wait(float seconds) { return add(seconds, "\"dump\":\"wait" + std::to_string(++waits) + "\""); }
        Route& dump(const std::string& label, const std::string& objects = "") {
            return add(0.3f, "\"dump\":\"" + label + "\"" + (objects.empty() ? "" : ",\"objects\":[" + objects + "]"));
        }
        Route& add(float at, const std::string& body) {
            lines += "{\"at\":" + num(at) + ",\"after\":\"walk\"," + body + "}\n";
            return *this;
        }
    };

    /// The door code of the seeded game, as the code sheet shows it.
    std::string codeOfTheGame() {
        play(dump(0.3f, "start"), {"--seed", kSeed, "--ads", "none"});
        return state("start")["CODEnumberGenerate"].get<std::string>();
    }

    static Points join(std::initializer_list<Points> legs) {
        Points all;
        for (const Points& leg : legs) all.insert(all.end(), leg.begin(), leg.end());
        return all;
    }

    /// From the cell to the car, in the order docs/chapter-one.md gives. The walks go by the
    /// points a player steers by: in front of each door, clear of its swing, round the stairs'
    /// banister. The granny's first walk, to the main room's table, opens the doors on her way.
    static Route wayOut(const std::string& code) {
        const float g = 0.2f, u = 3.6f;
        auto at = [](float x, float y, float z) { return house(x, y, z); };
        const glm::vec3 cellDoor = at(8.0f, g, 13.7f), hallBack = at(10.2f, g, 13.6f), hallWestS = at(10.2f, g, 4.7f),
                        hallWestN = at(10.2f, g, 13.0f), mainE = at(9.9f, g, 3.9f), mainW = at(8.0f, g, 3.8f),
                        sheet = at(4.9f, g, 4.9f), keypad = at(11.8f, g, 13.45f), storeHall = at(11.8f, g, 14.8f),
                        storeIn = at(15.0f, g, 14.9f), storeSouth = at(15.2f, g, 13.0f), foot = at(12.1f, g, 3.6f),
                        top = at(12.1f, u, 13.3f), atticE = at(9.8f, u, 13.9f),
                        atticW = at(8.2f, u, 13.9f), nook = at(3.8f, u, 16.85f), studyHall = at(11.9f, u, 14.7f),
                        studyIn = at(14.2f, u, 14.7f), safe = at(16.2f, u, 16.0f), front = at(10.35f, g, 1.6f),
                        mid = at(11.0f, g, 3.9f), porch = at(10.35f, g, -3.3f), back = at(10.35f, g, 16.2f),
                        backOut = at(10.35f, g, 19.4f), upperHallN = at(10.2f, u, 13.0f),
                        upperHallS = at(10.2f, u, 3.6f), bedroomE = at(9.8f, u, 2.7f), bedroomW = at(8.0f, u, 2.7f);
        const Points toStore = {hallWestN, storeHall, storeIn, storeSouth},
                     fromStore = {storeSouth, storeIn, storeHall, hallWestN, hallWestS}, up = {foot, top},
                     down = {top, foot}, outside = {mid, front, porch}, inside = {porch, front, mid};
        Route r;
        r.wait(8.5f).dump("awake", "\"PromoStart\",\"CanvasBlack\"");
        // Out of the cell into the back of the hall, out of the grandpa's sight.
        r.go({cellDoor}).tap("doorCellHall").wait(1.2f).go({hallBack, hallWestS});
        // The code sheet from the grandpa's room, then the keypad of the storage's door.
        r.go({mainE, mainW, sheet}).look("gm_tabcode").tap("gm_tabcode").go({mainW, mainE, hallWestS, hallWestN, keypad});
        r.look("CodeLock");
        for (char digit : code) r.tap(std::string("Key") + digit, 0.4f);
        r.go({storeHall}).tap("doorStorageHall").wait(1.2f).dump("storage");
        // The wire cutters silence the hall camera.
        r.go({storeIn, storeSouth}).take("gm_kusachki").go(fromStore).take("RedCabel").dump("cable");
        // The wrench undoes the study's door upstairs.
        r.go(join({{hallWestS}, toStore})).take("gm_wrench01").go(join({fromStore, up, {studyHall}}));
        for (int i = 1; i <= 4; ++i) r.look("screwObject3_" + std::to_string(i)).tap("screwObject3_" + std::to_string(i));
        r.wait(2.5f).dump("study", "\"Dver\"");
        // The screwdriver opens the safe: the hammer breaks the attic nook's wall, behind which
        // the second wheel lies. The first stun-gun part lies in the attic chest.
        r.go({atticE, atticW}).take("gm_screwdriver").go({atticW, atticE, studyHall, studyIn, safe});
        r.look("SafeDoor").tap("SafeDoor").wait(0.6f).take("gm_molotok").go({studyIn, studyHall, atticE, atticW});
        r.take("partPistol1").go({nook}).look("WallBreak").tap("WallBreak").wait(3.0f).dump("nook", "\"WallBreak\",\"WallEmu\"");
        // The dark key from the bedroom opens the front door.
        r.go({atticW, atticE, upperHallN, upperHallS, bedroomE, bedroomW}).take("gm_KeyDark");
        r.go(join({{bedroomW, bedroomE, upperHallS, upperHallN}, down, {mid, front}})).look("doorFront").tap("doorFront");
        r.wait(1.2f).dump("front", "\"doorFront\"");
        // The axe breaks the crate and the barrel by the shed: the petrol to the car.
        r.go(join({{mid, hallWestS}, toStore})).take("gm_axe").go(join({fromStore, outside}));
        r.take("ActionBox").take("ActionBochka").wait(2.0f).take("partPistol2").take("gm_jerrycan").take("ActionCar").dump("petrol");
        // Both stun-gun parts: the vice puts the gun together.
        r.go(join({inside, {hallWestS}})).take("gm_crowbar").go(join({{hallWestS}, toStore})).take("warbench").dump("bench", "\"gm_Pistol\"");
        // The wheels: one behind the back door's grating, one in the attic's nook.
        r.go({storeIn, storeHall, back}).look("gratingBack").tap("gratingBack").wait(1.5f).go({backOut}).take("gm_wheel1");
        r.go(join({{backOut, back, hallWestN, hallWestS}, outside})).take("ActionCar").dump("wheel1");
        r.go(join({inside, up, {atticE, atticW, nook}})).take("gm_wheel2").go(join({{nook, atticW, atticE}, down, outside}));
        r.take("ActionCar").dump("wheel2");
        // The car key from the bedroom's dresser, last.
        r.go(join({inside, up, {upperHallN, upperHallS, bedroomE, bedroomW}})).take("gm_keycar");
        r.go(join({{bedroomW, bedroomE, upperHallS, upperHallN}, down, outside})).take("ActionCar").wait(3.0f).dump("final");
        return r;
    }

    static nlohmann::json savedFile(const std::filesystem::path& data) {
        for (const auto& f : std::filesystem::recursive_directory_iterator(data))
            if (f.path().filename() == "save.txt.json") return nlohmann::json::parse(std::ifstream(f.path()));
        return nullptr;
    }
    bool gone(const std::string& label, const std::string& object) const { return entry(label, object)["count"] == 0; }
};

TEST_F(ChapterOnePlaythrough, in_the_ghost_mode_the_way_out_opens_every_lock_repairs_the_car_and_escapes) {
    const std::string code = codeOfTheGame();
    ASSERT_EQ(code.size(), 4u);
    play(wayOut(code).lines, {"--seed", kSeed, "--ads", "none"});

    for (const json& r : records) EXPECT_NE(r["label"], "stuck") << "the walk to " << r.value("target", "?") << " at " << r["t"];
    EXPECT_TRUE(gone("awake", "PromoStart")) << "the opening walk is over";
    EXPECT_TRUE(gone("awake", "CanvasBlack"));
    EXPECT_EQ(state("storage")["CODEnumberGenerateOpen"], "OPEN") << "the keypad took the code";
    EXPECT_TRUE(gone("study", "Dver")) << "the screwed door fell away";
    EXPECT_EQ(state("cable")["Camera01"], 1);
    EXPECT_TRUE(gone("nook", "WallBreak"));
    EXPECT_EQ(entry("nook", "WallEmu")["count"], 1);
    EXPECT_EQ(state("petrol")["carBenzin"], 1);
    EXPECT_GT(entry("bench", "gm_Pistol")["position"][1].get<float>(), 0.5f) << "the stun gun lies on the bench";
    EXPECT_EQ(state("wheel1")["carKoleso"], 1);
    EXPECT_EQ(state("wheel2")["carKoleso"], 2);

    const json& last = records.back();
    EXPECT_EQ(last["scene"], "final");
    EXPECT_EQ(last["state"]["Level"], 1);
    EXPECT_EQ(last["state"]["Achievement1"], 1);
    const nlohmann::json saved = savedFile(dir.path() / "data");
    ASSERT_TRUE(saved.is_object()) << "no save file";
    EXPECT_EQ(saved["Level"], 1);
    EXPECT_EQ(saved["Achievement1"], 1);
}

} // namespace
