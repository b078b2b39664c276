/*
 * Checks that numbers survive the trip to text and JSON and back, and that malformed input yields
 * no value. The printing and round-trip tests run under a German locale, whose decimal sign is a
 * comma, so a conversion that follows the locale would fail; without that locale they are skipped.
 */
#include "platform/services/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LocaleGuard.h"

namespace {

using eng::NumberText;

TEST(NumberText, FloatsPrintInTheirShortestFormWithAPoint) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    EXPECT_EQ(NumberText::fromFloat(0.4f), "0.4");
    EXPECT_EQ(NumberText::fromFloat(0.15f), "0.15");
    EXPECT_EQ(NumberText::fromFloat(3.0f), "3");
    EXPECT_EQ(NumberText::fromFloat(-1.25f), "-1.25");
    EXPECT_EQ(NumberText::jsonFromFloat(0.4f).dump(), "0.4");
}

TEST(NumberText, EveryFloatReadsBackExactlyThroughTextAndThroughJson) {
    testing_support::LocaleGuard german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach subnormals, both signs and extreme exponents, which evenly
        // spread decimal values would miss. Patterns for NaN and infinity are skipped below, since
        // toFloat refuses their text. The fixed seed repeats the same sequence on each run.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(NumberText::toFloat(NumberText::fromFloat(value)), value) << NumberText::fromFloat(value);
        auto json = nlohmann::ordered_json::parse(NumberText::jsonFromFloat(value).dump());
        ASSERT_EQ(NumberText::floatFromJson(json), value) << json.dump();
    }
}

TEST(NumberText, ReadsOnlyWholeNumbersInRange) {
    EXPECT_EQ(NumberText::toInt("42"), 42);
    EXPECT_EQ(NumberText::toInt("-3"), -3);
    // 99999999999 is past the 32-bit limit of 2147483647, so it must be refused, not wrapped.
    for (const char* bad : {"", "4x", "1.0", " 1", "99999999999", "+1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NumberText::toInt(bad));
    }
    EXPECT_EQ(NumberText::toFloat("0.25"), 0.25f);
    EXPECT_EQ(NumberText::toFloat("1e-2"), 0.01f);
    // 1e99 is well formed but lies beyond the largest float, about 3.4e38.
    for (const char* bad : {"", "0,4", "nan", "inf", "1e99", "0.4 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NumberText::toFloat(bad));
    }
}

TEST(NumberText, OnlyNumbersConvertFromJson) {
    EXPECT_EQ(NumberText::floatFromJson(nlohmann::ordered_json(2)), 2.0f);
    EXPECT_FALSE(NumberText::floatFromJson(nlohmann::ordered_json("0.4")));
    // A JSON true must not pass as 1.
    EXPECT_FALSE(NumberText::floatFromJson(nlohmann::ordered_json(true)));
}

} // namespace
