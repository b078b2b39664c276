/*
 * Each test plays a scene in a window, has the program write its last frame as a PNG, and judges
 * that picture by pixel colours, with no stored image to compare against. `shoot` plays the scene
 * and decodes the file, `Picture::count` runs a colour rule over the middle of the screen, and the
 * tests set thresholds on the result. Without a DISPLAY both tests are skipped, not failed.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "support/Environment.h"
#include "support/GameScenario.h"

namespace {

/// Windowed runs of chapter two and its ending that take a picture, as a player sees it.
class ChapterTwoScreenshot : public test::GameScenario {
protected:
    // Rows are packed, three bytes a pixel with no padding, and `at` checks no bounds. A default
    // Picture has no size, so `count` visits nothing and returns 0.
    struct Picture {
        int w = 0, h = 0;
        std::vector<unsigned char> rgb;
        const unsigned char* at(int x, int y) const { return rgb.data() + (y * w + x) * 3; }
        /// Pixels of the middle of the screen (clear of the interface's corners) that match.
        int count(const std::function<bool(int r, int g, int b)>& match) const {
            // Integer bounds: at a width of 1280, x runs from 345 to 933.
            int n = 0;
            for (int y = h / 5; y < h * 4 / 5; ++y)
                for (int x = w * 27 / 100; x < w * 73 / 100; ++x) n += match(at(x, y)[0], at(x, y)[1], at(x, y)[2]);
            return n;
        }
    };

    /// Plays `scene` for `seconds` at 20 frames a second and loads the picture of its last frame.
    Picture shoot(const std::string& scene, const std::string& script, float seconds) {
        // Two shots of one scene in a test share this name, so each picture is read into memory
        // before the next run.
        const auto file = dir.path() / (scene + ".png");
        // The frame count goes with the step of 0.05 s: 3 seconds make 60 frames, 11 seconds make
        // 220. Change both together.
        play(script, {"--scene", scene, "--screenshot", file.string(), "--dt", "0.05", "--frames",
                      std::to_string(static_cast<int>(seconds * 20.0f))});
        Picture p;
        int channels = 0;
        // The last argument asks for RGB whatever the file holds; `channels` only receives the
        // file's own count.
        unsigned char* data = stbi_load(file.c_str(), &p.w, &p.h, &channels, 3);
        if (!data) {
            ADD_FAILURE() << "no picture written";
            return p;
        }
        p.rgb.assign(data, data + p.w * p.h * 3);
        stbi_image_free(data);
        return p;
    }
};

TEST_F(ChapterTwoScreenshot, the_opening_flight_shows_the_farm_at_night_and_no_black_panel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const Picture p = shoot("game2", "", 3.0f);
    // Also stops the test on an empty picture, which would leave n at 0 for the divisions below.
    ASSERT_EQ(p.w, 1280);
    double light = 0, light2 = 0;
    int n = 0;
    // Here `count` only walks the pixels: the lambda gathers sums and its result is ignored.
    p.count([&](int r, int g, int b) {
        const double l = (r + g + b) / 3.0;
        light += l;
        light2 += l * l;
        ++n;
        return false;
    });
    const double mean = light / n;
    EXPECT_GT(mean, 6.0) << "the grounds are seen";
    // This is the variance, the mean of the squares less the square of the mean; a single flat
    // colour gives 0.
    EXPECT_GT(light2 / n - mean * mean, 6.0) << "the barn, trees and sky, not a flat colour";
}

TEST_F(ChapterTwoScreenshot, each_film_of_the_ending_shows_its_own_escape) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto boat = shoot("final2", line(0.0f, "\"set\":{\"game2_Final\":0}"), 2.0f);
    // Integer form of r > 1.8 g: with r = 100, g may be at most 55 and b at most 33.
    EXPECT_GT(boat.count([](int r, int g, int b) { return r > 60 && 10 * r > 18 * g && r > 3 * b; }), 500)
        << "the boat's hull in the lantern light";
    const auto road = shoot("final2", line(0.0f, "\"set\":{\"game2_Final\":1}"), 11.0f);
    EXPECT_GT(road.count([](int r, int g, int b) { return b > 180 && r < 90 && g < 120; }), 100) << "the police car's blue light";
    EXPECT_GT(road.count([](int r, int g, int b) { return r > 180 && g < 60 && b < 60; }), 100) << "and its red one";
    // An unreadable boat picture would also give 0 here, but the hull check above would already
    // have failed.
    EXPECT_EQ(boat.count([](int r, int g, int b) { return b > 180 && r < 90 && g < 120; }), 0) << "no police on the river";
}

} // namespace
