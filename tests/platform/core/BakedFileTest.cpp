/*
 * Writes a small baked file and reads it back, checking which status each kind of mismatch or
 * damage gives. SetUp leaves a good file for each test, which then reads it with other
 * expectations, replaces its bytes or swaps it for a folder. Current means usable, Stale means
 * intact but made for another key or version, Broken means unreadable as this kind, and Missing
 * means there is no file. In the mismatch cases the payload comes back empty.
 */
#include "platform/core/BakedFile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using eng::BakedFile;
using Status = BakedFile::Status;

// The 0 and the 250 would expose code that treats the payload as text, by ending at a zero byte or
// mangling values above 127.
const std::vector<unsigned char> kPayload = {1, 2, 3, 250, 0, 7, 9};
constexpr std::uint64_t kKey = 0x1234abcd5678ef00ULL;

class BakedFileTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "scene" / "data.bin";

    void SetUp() override {
        // Nothing in the fixture creates the "scene" folder, so this write also relies on
        // BakedFile making the parent folders.
        std::string error;
        ASSERT_TRUE(BakedFile::write(file, "TEST", 3, kKey, kPayload, error)) << error;
    }
    std::string bytes() { return testing_support::readText(file); }
    void replaceWith(const std::string& text) { testing_support::writeText(file, text); }
};

TEST_F(BakedFileTest, AFileReadsBackAsWrittenWhenKindVersionAndKeyMatch) {
    BakedFile::Contents c = BakedFile::read(file, "TEST", 3, kKey);
    EXPECT_EQ(c.status, Status::Current) << c.reason;
    EXPECT_EQ(c.payload, kPayload);
}

TEST_F(BakedFileTest, WritingTheSameDataTwiceGivesTheSameBytes) {
    std::string first = bytes();
    std::string error;
    ASSERT_TRUE(BakedFile::write(file, "TEST", 3, kKey, kPayload, error)) << error;
    // Equal bytes mean nothing that varies between runs, such as a time of writing, gets into the
    // file.
    EXPECT_EQ(bytes(), first);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(BakedFileTest, AnotherKeyOrVersionIsStaleAndAnotherKindIsBroken) {
    struct Case {
        const char* kind;
        std::uint32_t version;
        std::uint64_t key;
        Status expected;
    };
    // Each case changes one value against what SetUp wrote, so the status can be blamed on that
    // value alone.
    for (const Case& c : {Case{"TEST", 3, kKey + 1, Status::Stale}, Case{"TEST", 4, kKey, Status::Stale},
                          Case{"NAVM", 3, kKey, Status::Broken}}) {
        BakedFile::Contents read = BakedFile::read(file, c.kind, c.version, c.key);
        EXPECT_EQ(read.status, c.expected) << c.kind << " " << c.version;
        EXPECT_FALSE(read.reason.empty());
        EXPECT_TRUE(read.payload.empty());
    }
}

TEST_F(BakedFileTest, AMissingFileIsMissing) {
    EXPECT_EQ(BakedFile::read(folder.path() / "none.bin", "TEST", 3, kKey).status, Status::Missing);
}

TEST_F(BakedFileTest, DamagedFilesAreBrokenWithAReason) {
    const std::string whole = bytes();
    std::string flipped = whole;
    // Flips one bit and keeps the size, so a length check cannot catch this case; the content
    // itself has to be verified.
    flipped.back() = static_cast<char>(flipped.back() ^ 0x40);
    std::string longer = whole + "x";
    const std::string cases[] = {"", "just some text, not a baked file at all", whole.substr(0, 20),
                                 whole.substr(0, whole.size() - 1), longer, flipped};
    for (const std::string& text : cases) {
        replaceWith(text);
        BakedFile::Contents c = BakedFile::read(file, "TEST", 3, kKey);
        EXPECT_EQ(c.status, Status::Broken) << text.size() << " bytes";
        EXPECT_FALSE(c.reason.empty());
    }
    std::filesystem::remove(file);
    // A folder at the path exists but cannot be read as a file, which must give Broken and not
    // Missing.
    std::filesystem::create_directories(file);
    EXPECT_EQ(BakedFile::read(file, "TEST", 3, kKey).status, Status::Broken);
}

} // namespace
