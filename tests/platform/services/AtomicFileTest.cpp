/*
 * Runs AtomicFile::write through ScriptedOps, which forwards to the real file calls but can fail
 * or abort at a chosen one, and then looks at what is left on disk. Calls are numbered from 0 in
 * the order they are made: open 0, write 1 and 2, sync 3, close 4, rename 5, syncFolder 6. The
 * crash and failure tests use these numbers directly, so a different length of `newText` or
 * another order of calls shifts them.
 */
#include "platform/services/AtomicFile.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using eng::AtomicFile;
using eng::FileOps;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

// Not derived from std::exception, so a handler for that type would not swallow it and
// EXPECT_THROW can tell it from a real error.
struct SimulatedCrash {};

/// The real calls, recorded by name; writes go in small pieces so that a crash can tear one.
/// `crashAt` stops the sequence there as a power cut would (no clean-up runs);
/// `failAt` makes that call report failure instead.
class ScriptedOps : public FileOps {
public:
    // An index into `calls`; -1 matches none, so by default the sequence runs to its end.
    int crashAt = -1;
    int failAt = -1;
    std::vector<std::string> calls;

    // A crash or a failed close leaves descriptors open; they are closed here through the system
    // calls, without adding to `calls`.
    ~ScriptedOps() override {
        for (int fd : open_) FileOps::system().close(fd);
    }

    int openForWrite(const std::filesystem::path& path) override {
        // The step is taken before the real call, so a call that crashes or fails has had no
        // effect on the disk.
        if (step("open")) return -1;
        int fd = FileOps::system().openForWrite(path);
        open_.insert(fd);
        return fd;
    }
    long write(int fd, const char* data, std::size_t size) override {
        if (step("write")) return -1;
        // The 10 bytes of `newText` go out as 7 and then 3, so the writer must carry on after a
        // short write.
        return FileOps::system().write(fd, data, std::min<std::size_t>(size, 7));
    }
    bool sync(int fd) override { return !step("sync") && FileOps::system().sync(fd); }
    bool close(int fd) override {
        // The descriptor stays in `open_`, and the destructor closes it.
        if (step("close")) return false;
        open_.erase(fd);
        return FileOps::system().close(fd);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !step("rename") && FileOps::system().rename(from, to);
    }
    bool syncFolder(const std::filesystem::path& folder) override {
        return !step("syncFolder") && FileOps::system().syncFolder(folder);
    }
    // Not counted as a step, so clean-up neither shifts the numbering nor can be made to fail.
    void remove(const std::filesystem::path& path) override { FileOps::system().remove(path); }

private:
    std::set<int> open_;

    // Logs the call first, then throws for a crash or returns true if this call is to report
    // failure.
    bool step(const char* name) {
        const int index = static_cast<int>(calls.size());
        calls.emplace_back(name);
        if (index == crashAt) throw SimulatedCrash{};
        return index == failAt;
    }
};

class AtomicFileTest : public ::testing::Test {
protected:
    // Must be declared before `file`, whose initialiser uses it.
    TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.json";
    const std::string oldText = "{\"old\": \"a longer text than the new one, to show any tear\"}";
    const std::string newText = "{\"new\": 2}";

    void SetUp() override { writeText(file, oldText); }

    // Counts the calls of one undisturbed write, 7 for this text, and puts the old content back.
    int stepsOfOneWrite() {
        ScriptedOps ops;
        EXPECT_TRUE(AtomicFile::write(file, newText, nullptr, ops));
        writeText(file, oldText);
        return static_cast<int>(ops.calls.size());
    }
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::write(file, newText));
    EXPECT_EQ(readText(file), newText);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryFor(file)));
}

TEST_F(AtomicFileTest, FlushesTheDataBeforeTheRenameAndTheFolderAfterIt) {
    ScriptedOps ops;
    ASSERT_TRUE(AtomicFile::write(file, newText, nullptr, ops));
    std::vector<std::string> expected{"open", "write", "write", "sync", "close", "rename", "syncFolder"};
    EXPECT_EQ(ops.calls, expected);
}

TEST_F(AtomicFileTest, ACrashAtAnyStepLeavesTheOldFileOrTheNewOneNeverATornOne) {
    const int steps = stepsOfOneWrite();
    for (int crash = 0; crash < steps; ++crash) {
        SCOPED_TRACE("crash at step " + std::to_string(crash));
        writeText(file, oldText);
        ScriptedOps ops;
        ops.crashAt = crash;
        EXPECT_THROW(AtomicFile::write(file, newText, nullptr, ops), SimulatedCrash);
        const std::string left = readText(file);
        // A crash at step 5 is thrown before the real rename, so the old text is still there; only
        // a crash at step 6 finds the new one.
        const bool renamed = crash > 5;  // the rename is step 5
        EXPECT_EQ(left, renamed ? newText : oldText);

        // After the restart the next write goes through, stale temporary file or not.
        ASSERT_TRUE(AtomicFile::write(file, newText));
        EXPECT_EQ(readText(file), newText);
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryFor(file)));
    }
}

TEST_F(AtomicFileTest, AFailedStepKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhy) {
    // Step 2 is left out as the second piece of the same write, and step 6 has its own test
    // because it does not count as a failure.
    const struct {
        int step;
        const char* reason;
    } cases[] = {{0, "cannot create"}, {1, "cannot write"}, {3, "cannot flush"}, {4, "cannot close"},
                 {5, "cannot replace"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        ScriptedOps ops;
        ops.failAt = c.step;
        std::string error;
        EXPECT_FALSE(AtomicFile::write(file, newText, &error, ops));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(readText(file), oldText);
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryFor(file)));
    }
}

TEST_F(AtomicFileTest, AFailedFolderFlushAfterTheRenameStillCountsAsWrittenWithAWarning) {
    testing_support::LogCapture log;
    ScriptedOps ops;
    // Step 6 is the folder flush. The rename is done by then and the new text is in place, so the
    // result is true with one log line.
    ops.failAt = 6;
    EXPECT_TRUE(AtomicFile::write(file, newText, nullptr, ops));
    EXPECT_EQ(readText(file), newText);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsAFailureNotACrash) {
    std::string error;
    // Parent folders are not created by write(); the caller has to make them.
    EXPECT_FALSE(AtomicFile::write(folder.path() / "absent" / "x.json", newText, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
