/*
 * Plays the game in a window, has it write a picture to disk and judges the scene by the colours
 * found there. Both tests look for DISPLAY in the environment first and return before the game
 * starts when it is not set. Each one passes timed script lines and the screenshot options to
 * play, decodes the file with stb_image and measures chosen regions. The limits are averages and
 * pixel counts, so the picture need not match a stored image.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "support/Environment.h"
#include "support/GameScenario.h"

namespace {

/// A windowed run of "game" that takes a picture, as a player sees it.
class ChapterScreenshot : public test::GameScenario {};

TEST_F(ChapterScreenshot, shows_the_warm_lit_house_the_hand_and_the_interface) {
    if (!std::getenv("DISPLAY")) return ::test::noDisplay("no display");
    const auto picture = dir.path() / "game.png";
    // At the storage workbench, with the saw taken into the hand.
    play(teleport(0.1f, house(18.0f, 1.1f, 13.9f)) + line(0.2f, "\"tap\":\"gm_Saw\"") + dump(0.5f, "shot", "\"FPSHand2\""),
         {"--screenshot", picture.string(), "--frames", "30"});
    EXPECT_TRUE(active("shot", "FPSHand2"));

    int w = 0, h = 0, channels = 0;
    unsigned char* rgb = stbi_load(picture.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(rgb, nullptr) << "no picture written";
    // The regions below are fixed pixel positions for a 1280x720 picture, so another size has to
    // stop the test here.
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    auto pixel = [&](int x, int y, int c) { return static_cast<int>(rgb[(y * w + x) * 3 + c]); };
    double red = 0, blue = 0, light = 0, light2 = 0;
    int n = 0;
    // Every fourth pixel each way is enough: 103 rows of 145 columns give n = 14935 samples.
    for (int y = 150; y < 560; y += 4)
        for (int x = 350; x < 930; x += 4, ++n) {
            red += pixel(x, y, 0);
            blue += pixel(x, y, 2);
            double l = (pixel(x, y, 0) + pixel(x, y, 1) + pixel(x, y, 2)) / 3.0;
            light += l;
            light2 += l * l;
        }
    double mean = light / n;
    EXPECT_GT(red, blue * 1.2) << "lamplight is warm";
    EXPECT_GT(mean, 12.0) << "the room is lit";
    EXPECT_LT(mean, 150.0) << "dimly";
    // The mean of the squares less the square of the mean is the variance; 25 is a spread of 5
    // brightness levels.
    EXPECT_GT(light2 / n - mean * mean, 25.0) << "walls, furniture and the hand, not a flat colour";
    int bright = 0;
    for (int y = 35; y < 75; ++y)
        for (int x = 40; x < 80; ++x) bright += pixel(x, y, 0) > 200;
    EXPECT_GT(bright, 200) << "the skull counter of the interface";
    stbi_image_free(rgb);
}

TEST_F(ChapterScreenshot, shows_the_code_in_ink_on_the_sheet_in_the_hand_at_common_window_sizes) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const auto picture = dir.path() / ("code" + std::to_string(w) + ".png");
        play(teleport(0.1f, house(4.9f, 1.1f, 4.6f)) + line(0.2f, "\"tap\":\"gm_tabcode\""),
             {"--screenshot", picture.string(), "--frames", "60", "--width", std::to_string(w), "--height",
              std::to_string(h)});
        int pw = 0, ph = 0, channels = 0;
        unsigned char* rgb = stbi_load(picture.c_str(), &pw, &ph, &channels, 3);
        ASSERT_NE(rgb, nullptr) << "no picture written";
        ASSERT_EQ(pw, w);
        // The sheet is held right of the centre; its ink is the only blue in the warm house.
        int ink = 0;
        // Fractions let the region follow the window: at 1280x720 it is rows 324 to 539 and
        // columns 640 to 959.
        for (int y = ph * 45 / 100; y < ph * 3 / 4; ++y)
            for (int x = pw / 2; x < pw * 3 / 4; ++x) {
                const unsigned char* p = rgb + (y * pw + x) * 3;
                ink += p[2] - p[0] > 25;
            }
        EXPECT_GT(ink, w / 8) << "the digits are drawn at " << w << "x" << h;
        stbi_image_free(rgb);
    }
}

} // namespace
