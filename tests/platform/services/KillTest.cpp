// Runs a writer of the save and the preferences in a child process and kills it at random
// moments: after every kill both files are whole, and the next start leaves no temporary file.
// KILL_TEST_KILLS sets how many kills (50 by default; 1000 for the long run in README).
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/FilePreferences.h"
#include "platform/services/IPreferences.h"
#include "platform/services/JsonObjectFile.h"
#include "platform/services/JsonSaveStore.h"
#include "platform/services/ServiceSetup.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPaddingKeys = 2000;  // makes each write long enough to be caught in the middle

int killsWanted() {
    const char* text = std::getenv("KILL_TEST_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 50;
}

// The child: writes both files with a growing counter until it is killed; says once when the
// first pair is written.
[[noreturn]] void writeForever(const fs::path& data, int readyPipe) {
    eng::Log::setQuiet(true);
    eng::FilePreferences prefs(data / "preferences.json");
    eng::JsonSaveStore store(data);
    int counter = prefs.getInt("Counter", 0);
    if (!prefs.hasKey("Padding0"))
        for (int i = 0; i < kPaddingKeys; ++i) prefs.setString("Padding" + std::to_string(i), std::string(16, 'x'));
    bool told = false;
    for (;;) {
        ++counter;
        prefs.setInt("Counter", counter);
        prefs.flush();
        if (auto writer = store.openWriter("save.txt")) {
            writer->writeFloat("Sensitivity", 0.4f);
            writer->writeInt("Level", counter % 3);
            writer->writeInt("Counter", counter);
            writer->commit();
        }
        if (!told) {
            char byte = 1;
            told = ::write(readyPipe, &byte, 1) == 1;
        }
    }
}

int temporaryFiles(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.path().extension() == ".tmp") ++n;
    return n;
}

/// The counter of a file that must be whole: present, not empty, one JSON object.
int counterOf(const fs::path& file, std::size_t keysAtLeast) {
    auto contents = eng::JsonObjectFile::read(file);
    EXPECT_EQ(contents.state, eng::JsonObjectFile::State::Good) << file << " " << contents.problem;
    EXPECT_GE(contents.object.size(), keysAtLeast) << file;
    auto it = contents.object.find("Counter");
    return it != contents.object.end() && it->is_number_integer() ? it->get<int>() : -1;
}

TEST(KillTest, WritesKilledAtRandomMomentsLeaveWholeFilesAndTheNextStartNoTemporaryFile) {
    testing_support::TempFolder data;
    const int kills = killsWanted();
    std::mt19937 random(20261230u + static_cast<unsigned>(kills));
    std::uniform_int_distribution<int> pause(0, 20000);  // microseconds after the first pair
    int lastPrefs = 0;
    int lastSave = 0;
    int leftTemporary = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k + 1));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            writeForever(data.path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the writer stopped before its first write";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        const int prefsCounter = counterOf(data.path() / "preferences.json", kPaddingKeys + 1);
        const int saveCounter = counterOf(data.path() / "saves" / "save.txt.json", 3);
        EXPECT_GE(prefsCounter, lastPrefs);
        EXPECT_GE(saveCounter, lastSave);
        lastPrefs = prefsCounter;
        lastSave = saveCounter;
        leftTemporary += temporaryFiles(data.path());

        // The next start, as the game makes it.
        eng::EngineConfig config;
        config.dataDir = data.path();
        eng::Engine engine(config);
        eng::installServices(engine);
        EXPECT_EQ(temporaryFiles(data.path()), 0);
        EXPECT_EQ(engine.service<eng::IPreferences>()->getInt("Counter"), prefsCounter);
        if (HasFailure()) break;
    }
    std::cout << "kill test: " << kills << " kills, " << leftTemporary
              << " left a temporary file that the next start removed; last counters " << lastPrefs << ", "
              << lastSave << "\n";
}

} // namespace
