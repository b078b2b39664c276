// Plays every seed of the fuzz corpus through its target in each test run: the cases found by
// hand and by the fuzzers stay fixed.
#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"
#include "platform/core/StaticRegistry.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class FuzzCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzCorpus, EverySeedIsAcceptedOrRefusedWithoutACrash) {
    const fs::path folder = fs::path(GAME_TEST_DIR) / "fuzz" / GetParam();
    auto target = fuzz_targets::byName(GetParam());
    ASSERT_NE(target, nullptr);
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = testing_support::readText(entry.path());
        testing_support::LogCapture log;
        target(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ++seeds;
    }
    EXPECT_GT(seeds, 2);
    eng::StaticRegistry::instance().resetAll();
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::Values("scene", "save", "preferences", "scenario"));

} // namespace
