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
        play("game", test::playerAt(0, 1, 0) + "," + test::kCanvas +
                         ",{\"name\": \"GameLoad\", \"components\": [{\"script\": \"VariblesGlobalText\"}]}"
                         ",{\"name\": \"ActionCar\", \"position\": [2, 0.6, 0], \"components\": [{\"type\": \"BoxCollider\", \"size\": [2, 1.2, 4]}, {\"script\": \"ActionCar\"}]}"
                         ",{\"name\": \"NormalCar1_FrontLeftWheel\"},{\"name\": \"NormalCar1_FrontRightWheel\"}");
        run(0.5f);
    }
    /// Brings an item to the car; returns the message it answered with ("" for none).
    std::string bring(const std::string& item) {
        if (eng::GameObject* box = engine.find("infobox")) engine.destroy(*box);
        engine.frame(kDt);
        VariblesGlobal::SelectObject = item;
        tap("ActionCar");
        return exists("infobox") ? VariblesGlobal::infoboxText : "";
    }
};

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
    int levelBefore;
    int levelAfter;
};

class CarEscape : public Car, public ::testing::WithParamInterface<Progress> {};

TEST_P(CarEscape, saves_the_progress_and_the_achievement_and_drives_to_the_ending) {
    VariblesGlobal::Level = GetParam().levelBefore;
    bring("wheel1");
    bring("wheel2");
    bring("jerrycan");
    EXPECT_EQ(bring("keycar"), "");
    EXPECT_EQ(VariblesGlobal::Level, GetParam().levelAfter);
    EXPECT_EQ(VariblesGlobal::Achievement1, 1);
    EXPECT_EQ(engine.scene().name(), "final") << "loaded at the end of the tap's frame";
    VariblesGlobal::Level = -1;
    VariblesGlobal::Achievement1 = 0;
    SaveLoadG::LoadData();
    EXPECT_EQ(VariblesGlobal::Level, GetParam().levelAfter) << "as saved";
    EXPECT_EQ(VariblesGlobal::Achievement1, 1) << "as saved";
}

INSTANTIATE_TEST_SUITE_P(Levels, CarEscape, ::testing::Values(Progress{0, 1}, Progress{1, 1}, Progress{2, 2}),
                         [](const auto& info) { return "level" + std::to_string(info.param.levelBefore); });

} // namespace
