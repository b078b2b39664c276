/*
 * Plays one scripted scenario twice, first with a loaded navigation mesh and then with --no-bake,
 * and demands identical dump records. The log check proves that the first play really loaded its
 * mesh; without it, two plays that both baked would also agree.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameScenario.h"
#include "support/LogCapture.h"

namespace {

// A classic-mode play of chapter one, the player walking out into the yard while the
// pursuers patrol and hunt, dumped every two seconds.
class BakedPlay : public test::GameScenario {
protected:
    static std::string script() {
        const glm::vec3 yard = house(-5.0f, 1.1f, -12.0f);
        std::string s = line(0.0f, "\"set\":{\"GameMode\":1}") + teleport(0.1f, yard) +
                        line(0.5f, "\"walkTo\":[" + num(yard.x + 8.0f) + "," + num(yard.y) + "," + num(yard.z - 6.0f) + "]");
        // Dumps fall at 2, 4 and so on up to 18 s, so a play of 18.5 s reaches the last.
        for (int i = 1; i <= 9; ++i)
            s += dump(2.0f * static_cast<float>(i), "at" + std::to_string(2 * i), "\"GrandPA\",\"GrandMA\",\"DogGrandPa\"");
        return s;
    }
};

TEST_F(BakedPlay, TheDumpsOfAPlayWithTheBakedNavigationAreThoseOfABakeAtLoad) {
    {
        testing_support::LogCapture log;
        play(script(), {"--seconds", "18.5"});
        EXPECT_THAT(log.lines(), ::testing::Contains(::testing::ContainsRegex("^navmesh 'game': .*, loaded from ")));
    }
    // Copied so that the second play's records can be compared with the first's.
    const auto baked = records;
    play(script(), {"--seconds", "18.5", "--no-bake"});
    ASSERT_EQ(baked.size(), records.size());
    ASSERT_GE(records.size(), 10u);
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(baked[i], records[i]) << "record " << i;
}

} // namespace
