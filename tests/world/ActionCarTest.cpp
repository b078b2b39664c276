/*
 * Plays a small scene with a car, and checks how the car answers each item brought to it. An item
 * is handed over through the static VariblesGlobal::SelectObject, and the results are read back
 * from other statics of that class. Car builds the scene and offers bring(); CarEscape gives the
 * car a chapter and runs the whole repair once for each Progress row, up to the saved game.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "state/SaveLoadG.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/SmallScene.h"

namespace {

class Car : public test::SmallScene {
protected:
    void SetUp() override {
        SmallScene::SetUp();
        write("final", "{\"name\": \"FinalMarker\"}");
        // The text of chapterField() lands inside the ActionCar component, so it must be empty or
        // start with a comma. It is called from SetUp and not from a constructor, so the override
        // in CarEscape takes effect.
        play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas +
                         ",{\"name\": \"GameLoad\", \"components\": [{\"script\": \"VariblesGlobalText\"}]}"
                         ",{\"name\": \"ActionCar\", \"position\": [2, 0.6, 0], \"components\": [{\"type\": \"BoxCollider\", \"size\": [2, 1.2, 4]}, {\"script\": \"ActionCar\"" +
                         chapterField() + "}]}"
                         ",{\"name\": \"NormalCar1_FrontLeftWheel\"},{\"name\": \"NormalCar1_FrontRightWheel\"}");
        run(0.5f);
    }
    /// The car's "Chapter" as the scene gives it ("" leaves the default).
    virtual std::string chapterField() const { return ""; }
    /// Brings an item to the car; returns the message it answered with ("" for none).
    std::string bring(const std::string& item) {
        // A box left by the call before would pass for the answer to this one.
        if (eng::GameObject* box = engine.find("infobox")) engine.destroy(*box);
        engine.frame(kDt);
        VariblesGlobal::SelectObject = item;
        tap("ActionCar");
        return exists("infobox") ? VariblesGlobal::infoboxText : "";
    }
};

// The car asks in a fixed order: Text5 while a wheel is missing, then Text6 for petrol, then Text7
// for the key. A part it takes leaves SelectObject empty.
TEST_F(Car, answers_each_thing_brought_with_what_is_still_missing_in_the_same_tap) {
    EXPECT_FALSE(exists("NormalCar1_FrontLeftWheel"));
    EXPECT_FALSE(exists("NormalCar1_FrontRightWheel"));
    EXPECT_EQ(bring("keycar"), VariblesGlobalText::Text5) << "the key alone: the first thing missing";
    EXPECT_EQ(VariblesGlobal::SelectObject, "keycar") << "the key is not used up";

    EXPECT_EQ(bring("jerrycan"), VariblesGlobalText::Text5) << "petrol before the wheels still counts";
    EXPECT_EQ(VariblesGlobal::carBenzin, 1);
    EXPECT_EQ(VariblesGlobal::SelectObject, "");

    EXPECT_EQ(bring("wheel1"), VariblesGlobalText::Text5);
    EXPECT_TRUE(exists("NormalCar1_FrontLeftWheel"));
    EXPECT_TRUE(exists("SoundComplete"));
    EXPECT_EQ(VariblesGlobal::SelectObject, "");

    EXPECT_EQ(bring("wheel2"), VariblesGlobalText::Text7) << "wheels and petrol: the key is asked for";
    EXPECT_TRUE(exists("NormalCar1_FrontRightWheel"));
    EXPECT_EQ(VariblesGlobal::carKoleso, 2);
    EXPECT_EQ(bring("Axe"), VariblesGlobalText::Text7);
    EXPECT_EQ(engine.scene().name(), "game");
}

TEST_F(Car, with_both_wheels_and_no_petrol_it_asks_for_petrol) {
    bring("wheel1");
    EXPECT_EQ(bring("wheel2"), VariblesGlobalText::Text6);
    EXPECT_EQ(bring("jerrycan"), VariblesGlobalText::Text7);
}

struct Progress {
    int chapter;  // 0: the car's scene gives no chapter
    int levelBefore;
    // The higher of levelBefore and the chapter's number: chapter 3 from level 2 gives 3, chapter
    // one from level 2 leaves 2.
    int levelAfter;
};

class CarEscape : public Car, public ::testing::WithParamInterface<Progress> {
protected:
    std::string chapterField() const override {
        return GetParam().chapter ? ", \"Chapter\": " + std::to_string(GetParam().chapter) : "";
    }
};

TEST_P(CarEscape, saves_the_progress_and_the_achievement_and_drives_to_the_ending) {
    VariblesGlobal::Level = GetParam().levelBefore;
    bring("wheel1");
    bring("wheel2");
    bring("jerrycan");
    // The key comes last because the car drives off only once wheels and petrol are in. No message
    // is left, since the ending has replaced the scene.
    EXPECT_EQ(bring("keycar"), "");
    EXPECT_EQ(VariblesGlobal::Level, GetParam().levelAfter);
    EXPECT_EQ(VariblesGlobal::Achievement1, 1);
    EXPECT_EQ(engine.scene().name(), "final") << "loaded at the end of the tap's frame";
    // Both statics get wrong values first, so the checks below pass only if LoadData reads them
    // back from the save.
    VariblesGlobal::Level = -1;
    VariblesGlobal::Achievement1 = 0;
    SaveLoadG::LoadData();
    EXPECT_EQ(VariblesGlobal::Level, GetParam().levelAfter) << "as saved";
    EXPECT_EQ(VariblesGlobal::Achievement1, 1) << "as saved";
}

// A car that names no chapter ends chapter one; chapter three's records 3 over anything lower.
INSTANTIATE_TEST_SUITE_P(Levels, CarEscape,
                         ::testing::Values(Progress{0, 0, 1}, Progress{0, 1, 1}, Progress{0, 2, 2}, Progress{0, 3, 3},
                                           Progress{1, 0, 1}, Progress{3, 0, 3}, Progress{3, 2, 3}, Progress{3, 3, 3}),
                         [](const auto& info) {
                             // Test names must be unique: the suffix keeps {0, 0, 1},
                             // "chapter1_level0_by_default", apart from {1, 0, 1},
                             // "chapter1_level0".
                             return "chapter" + std::to_string(info.param.chapter ? info.param.chapter : 1) + "_level" +
                                    std::to_string(info.param.levelBefore) +
                                    (info.param.chapter ? "" : "_by_default");
                         });

} // namespace
