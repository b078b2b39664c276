/*
 * Checks that the shared game statics can be listed, changed and restored by name through
 * StaticRegistry. One test compares the dumped keys with two fixed name lists, another checks
 * chosen start values, and the last changes each listed static and then resets them together. The
 * registry and the statics belong to the whole process, so the fixture resets them on both sides
 * of each test.
 */
#include "state/VariblesGlobal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/StaticRegistry.h"
#include "pursuers/DogGrandpaStatics.h"
#include "pursuers/HumanMaStatics.h"
#include "pursuers/HumanPaStatics.h"
#include "pursuers/chapter1grandpa1grandpaStatics.h"
#include "pursuers/chapter1granny1grannyStatics.h"

namespace {

using eng::StaticRegistry;
using nlohmann::json;

class VariblesGlobalTest : public ::testing::Test {
protected:
    void SetUp() override { StaticRegistry::instance().resetAll(); }
    void TearDown() override { StaticRegistry::instance().resetAll(); }
};

std::vector<std::string> keysOf(const json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Names as the dump spells them. A static renamed in the registry must be renamed here too,
// because the last test looks up and sets each entry by its name.
const std::vector<std::string> kGlobals{
    "MouseLookControll", "Sensitivity", "SpeedKick", "GameMode", "Level", "MainMenuLoadCols", "SelectLanguage",
    "ActionDropDown", "Ammo", "bankaEnergyTime", "BankaEnergy", "EnergySpeed", "BankaEnergyTime", "CODEnumber",
    "CODEnumberGenerate", "CODEnumberGenerateOpen", "SelectObject", "SelectObjectOld", "Wrench", "Wrench2",
    "Wrench3", "Wrench4", "Camera01", "infoboxText", "tCanvasBlood", "tCanvasUpDown", "PlayerHide", "PaSee",
    "MaSee", "DogSee", "PartPistol", "Death", "PositionUP", "carKoleso", "carBenzin", "carKluch", "game2_Gvozdi",
    "PauseGame", "ADapp", "ADbanner", "ADinter", "ADrewad", "AdmobNPA", "ShowADinter", "ShowADinterClosed",
    "ShowADrewadClosed", "PresentWaitADrewad", "ShowADrewad", "LoadScene", "LoadSceneBool", "ADcounter",
    "ADrewadShowed", "game2_OpenDoor", "game2_PosGrandPA", "game2_Final", "game2_meatCoor", "BadEndDog1",
    "BadEndNumber", "Achievement1", "Achievement2", "Achievement3", "Achievement4"};
// Statics of the pursuer classes appear in the same dump under a class prefix and a dot, without
// the "Statics" ending of their C++ types.
const std::vector<std::string> kClassStatics{
    "HumanPa.PositionGo",     "HumanPa.State2",         "HumanPa.CameraPosition",
    "HumanPa.PositionOld",    "HumanMa.PositionGo",     "HumanMa.PositionOld",
    "DogGrandpa.PositionGo",  "DogGrandpa.PositionOld", "chapter1grandpa1grandpa.Action",
    "chapter1granny1granny.Action"};

/// A value of the same type as `value` that differs from it.
json changed(const json& value) {
    if (value.is_boolean()) return !value.get<bool>();
    // Integers come before the general number case because is_number() is also true for them. A
    // GameMode of 1 becomes 8 here and stays an integer.
    if (value.is_number_integer()) return value.get<int>() + 7;
    if (value.is_number()) return value.get<float>() + 7.5f;
    if (value.is_string()) return value.get<std::string>() + "x";
    // Whatever is left is taken to be a three-component vector.
    return json::array({1.0f, 2.0f, 3.0f});
}

TEST_F(VariblesGlobalTest, TheDumpNamesEverySharedStatic) {
    const std::vector<std::string> keys = keysOf(StaticRegistry::instance().dump("state"));
    // A superset match lets the registry hold further statics, while a missing name still fails.
    EXPECT_THAT(keys, ::testing::IsSupersetOf(kGlobals));
    EXPECT_THAT(keys, ::testing::IsSupersetOf(kClassStatics));
}

TEST_F(VariblesGlobalTest, StaticsStartAtTheirProgramStartValues) {
    // Looking up a key in a const json does not create it, so each name read below must already be
    // in the dump.
    const json state = StaticRegistry::instance().dump("state");
    EXPECT_EQ(state["MouseLookControll"], true);
    EXPECT_FLOAT_EQ(state["Sensitivity"].get<float>(), 0.4f);
    EXPECT_EQ(state["SpeedKick"], 350.0f);
    EXPECT_EQ(state["GameMode"], 1);
    EXPECT_EQ(state["CODEnumberGenerateOpen"], "CLOSE");
    EXPECT_EQ(state["infoboxText"], "Test");
    EXPECT_EQ(state["PositionUP"], false);
    EXPECT_EQ(state["game2_meatCoor"], json::array({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(state["HumanPa.CameraPosition"], true);
    EXPECT_EQ(state["HumanPa.State2"], 0);
    for (const char* zero : {"Level", "Ammo", "Death", "Achievement4", "chapter1granny1granny.Action"})
        EXPECT_EQ(state[zero], 0) << zero;
    for (const char* empty : {"SelectObject", "SelectLanguage", "CODEnumber", "LoadScene"})
        EXPECT_EQ(state[empty], "") << empty;
}

TEST_F(VariblesGlobalTest, OneCallRestoresEveryStaticToItsProgramStartValue) {
    StaticRegistry& registry = StaticRegistry::instance();
    std::vector<std::string> names = kGlobals;
    names.insert(names.end(), kClassStatics.begin(), kClassStatics.end());
    const json atStart = registry.dump("state");
    for (const auto& name : names) {
        std::string error;
        // The assertion ends the test at the first name the registry refuses, with its error text.
        ASSERT_TRUE(registry.set(name, changed(atStart[name]), error)) << error;
    }
    const json played = registry.dump("state");
    // Without this check, a set that reported success but changed nothing would let the restore
    // check below pass.
    for (const auto& name : names) EXPECT_NE(played[name], atStart[name]) << name;
    // Reading the C++ variables directly shows that set reached them and not just the dump: 1 + 7
    // gives 8.
    EXPECT_EQ(VariblesGlobal::GameMode, 8);
    EXPECT_EQ(HumanPaStatics::CameraPosition, false);
    EXPECT_EQ(DogGrandpaStatics::PositionGo, glm::vec3(1.0f, 2.0f, 3.0f));

    registry.resetAll();
    const json restored = registry.dump("state");
    for (const auto& name : names) EXPECT_EQ(restored[name], atStart[name]) << name;
    EXPECT_EQ(chapter1grandpa1grandpaStatics::Action, 0);
    EXPECT_EQ(HumanMaStatics::PositionOld, glm::vec3(0.0f));
}

} // namespace
