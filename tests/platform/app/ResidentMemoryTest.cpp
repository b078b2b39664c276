/*
 * Checks the resident memory figure twice: in this process, by growing it by a known amount, and
 * in the game, by reading the line it prints after a counted run.
 */
#include "platform/app/ResidentMemory.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ResidentMemory, counts_megabytes_and_follows_memory_in_use) {
    std::optional<double> before = eng::residentMegabytes();
    ASSERT_TRUE(before.has_value());
    EXPECT_GT(*before, 1.0);
    constexpr std::size_t kBytes = 48u << 20;
    auto block = std::make_unique<char[]>(kBytes);
    // Writing to each byte makes the pages resident; address space that is merely reserved would
    // not raise the figure.
    std::memset(block.get(), 1, kBytes);
    std::optional<double> after = eng::residentMegabytes();
    ASSERT_TRUE(after.has_value());
    // Pages, kilobytes and megabytes told apart: 48 MB touched show as about 48 MB more.
    EXPECT_GT(*after - *before, 40.0);
    // In 4 KB pages the block is 12288 pages. Taking pages for kilobytes would show 12 and miss
    // the lower bound; leaving kilobytes undivided would show 49152 and break this one.
    EXPECT_LT(*after - *before, 200.0);
    // Reading the block after the second measurement keeps it in use until then.
    EXPECT_EQ(block[kBytes - 1], 1);
}

// The benchmarks read this line from the game's output.
TEST(ResidentMemory, a_run_of_counted_frames_tells_its_memory_before_it_shuts_down) {
    // The variable is removed for the child so that it looks for its own resources, and stderr is
    // joined to stdout so that the line is found on either.
    std::string cmd = std::string("env -u GAME_RESOURCE_DIR ") + GAME_BINARY + " --headless --scene main --frames 3 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    double mb = -1.0;
    char line[512];
    while (fgets(line, sizeof line, p))
        if (std::sscanf(line, "resident memory after 3 frames: %lf MB", &mb) == 1) break;
    // The rest is read to the end so that the game does not write into a closed pipe, which could
    // end it by a signal and spoil the exit status checked next.
    while (fgets(line, sizeof line, p)) {
    }
    EXPECT_EQ(pclose(p), 0);
    EXPECT_GT(mb, 1.0);
}

} // namespace
