/*
 * Parses small scene settings from JSON and checks the values read, the defaults kept and the log
 * lines written for bad ones.
 */
#include "platform/render/SceneLook.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace eng {
namespace {

TEST(SceneLook, readsAmbientFogAndBackground) {
    Environment env = SceneLook::read(nlohmann::json::parse(R"({
        "ambient": [0.1, 0.2, 0.3], "background": [0, 0, 0.1],
        "fog": {"color": [0.2, 0.3, 0.4], "start": 5, "end": 40}})"),
                                      "night");
    EXPECT_EQ(env.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
    // Three numbers make an opaque background: alpha is filled in as 1.
    EXPECT_EQ(env.background, glm::vec4(0.0f, 0.0f, 0.1f, 1.0f));
    EXPECT_TRUE(env.fog.enabled);
    EXPECT_EQ(env.fog.color, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(env.fog.start, 5.0f);
    EXPECT_EQ(env.fog.end, 40.0f);
    EXPECT_FALSE(SceneLook::read(nlohmann::json::object(), "day").fog.enabled);
}

TEST(SceneLook, aBadValueIsLoggedAndItsDefaultKept) {
    testing_support::LogCapture log;
    Environment defaults;
    Environment env = SceneLook::read(nlohmann::json::parse(R"({"ambient": "dim", "fog": {"end": "far"}})"), "night");
    EXPECT_EQ(env.ambient, defaults.ambient);
    // Giving a fog object switches fog on, even though its end is unusable and falls back to the
    // default.
    EXPECT_TRUE(env.fog.enabled);
    EXPECT_EQ(env.fog.end, defaults.fog.end);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("scene night: setting 'ambient'"), std::string::npos);
}

} // namespace
} // namespace eng
