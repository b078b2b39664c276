/*
 * Checks how findDataFolders picks the resource, asset and baked folders from the folder it is
 * given, and that programFolder finds the folder of the running program. The path tests build a
 * throwaway tree under root, mark a data folder in it with a scenes subfolder, and compare the
 * paths that come back. The fixture first clears the three environment variables that override the
 * choice, so the machine's own settings cannot leak in.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

/// Clears one environment variable for a test and puts its old value back.
class ClearedVariable {
public:
    explicit ClearedVariable(const char* name) : name_(name) {
        // getenv returns a pointer into the environment, so the value is copied before unsetenv
        // can make that pointer stale. A variable that was not set leaves old_ empty, which
        // differs from one set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        ::unsetenv(name);
    }
    // An empty old_ means the variable did not exist before, so it is removed again even if the
    // test has set it meanwhile.
    ~ClearedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ClearedVariable(const ClearedVariable&) = delete;
    ClearedVariable& operator=(const ClearedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as the literals in the
    // fixture do.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolder : public ::testing::Test {
protected:
    testing_support::TempFolder root;
    ClearedVariable resources{"GAME_RESOURCE_DIR"};
    ClearedVariable assets{"GAME_ASSET_DIR"};
    ClearedVariable baked{"GAME_BAKED_DIR"};

    fs::path folderWithScenes(const fs::path& relative) {
        fs::create_directories(root.path() / relative / "scenes");
        return root.path() / relative;
    }
};

TEST_F(DataFolder, anInstalledGameReadsTheShareFolderBesideItsBinFolder) {
    fs::path data = folderWithScenes("share/house-escape");
    fs::create_directories(root.path() / "bin");
    DataFolders found = findDataFolders(root.path() / "bin");
    EXPECT_EQ(found.resources, data);
    EXPECT_EQ(found.assets, data / "assets");
    EXPECT_EQ(found.baked, data / "baked");
}

TEST_F(DataFolder, aGameInItsBuildFolderReadsThatFolder) {
    fs::path build = folderWithScenes("build/release");
    DataFolders found = findDataFolders(build);
    EXPECT_EQ(found.resources, build);
    EXPECT_EQ(found.assets, build / "assets");
    EXPECT_EQ(found.baked, build / "baked");
}

TEST_F(DataFolder, theEnvironmentOverridesEitherFolder) {
    fs::path build = folderWithScenes("build/release");
    ::setenv("GAME_RESOURCE_DIR", "/elsewhere/resources", 1);
    EXPECT_EQ(findDataFolders(build).resources, "/elsewhere/resources");
    EXPECT_EQ(findDataFolders(build).assets, build / "assets");
    ::setenv("GAME_ASSET_DIR", "/elsewhere/assets", 1);
    EXPECT_EQ(findDataFolders(build).assets, "/elsewhere/assets");
    // Moving the assets does not move baked, which stays beside the resources until its own
    // variable is set.
    EXPECT_EQ(findDataFolders(build).baked, build / "baked") << "the bake's key tells whether it fits";
    ::setenv("GAME_BAKED_DIR", "/elsewhere/baked", 1);
    EXPECT_EQ(findDataFolders(build).baked, "/elsewhere/baked");
}

TEST_F(DataFolder, withoutScenesAnywhereItSaysWhereItLookedAndHowToPointIt) {
    testing_support::LogCapture log;
    fs::create_directories(root.path() / "bin");
    DataFolders found = findDataFolders(root.path() / "bin");
    // When no scenes folder is found, the given folder itself comes back rather than an empty
    // path.
    EXPECT_EQ(found.resources, root.path() / "bin");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr((root.path() / "share/house-escape").string()));
    EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("GAME_RESOURCE_DIR"));
}

TEST_F(DataFolder, theRunningProgramIsFoundWhereverItWasStartedFrom) {
    fs::path folder = programFolder();
    EXPECT_TRUE(fs::exists(folder / "game_tests")) << folder;
}

} // namespace
} // namespace eng
