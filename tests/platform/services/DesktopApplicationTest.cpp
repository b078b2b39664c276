/*
 * Tests language detection, the data folder, link opening and quitting without touching the real
 * desktop. A Fixture supplies the environment and records launches and quit requests through the
 * lambdas it hands to DesktopApplication. The last test is the exception: it starts real processes
 * with the system launcher.
 */
#include "platform/services/DesktopApplication.h"

#include <map>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using eng::DesktopApplication;

const eng::ApplicationInfo kInfo{"1.2.3", "com.example.game", "house-escape"};

struct Fixture {
    std::map<std::string, std::string> env;
    std::vector<std::vector<std::string>> launched;
    int quits = 0;

    // The lambdas capture `this`, so the Fixture must outlive the application it makes and stay
    // where it is.
    DesktopApplication make(std::filesystem::path dataDir = {}) {
        return DesktopApplication(
            kInfo, std::move(dataDir), [this] { ++quits; },
            [this](const char* name) -> std::optional<std::string> {
                auto it = env.find(name);
                // An unset variable gives nullopt and one set to nothing gives an empty string;
                // the case with an empty LC_ALL depends on the difference.
                return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            });
    }
};

TEST(DesktopApplication, NamesTheSystemLanguageFromTheLocaleVariablesInTheirOrder) {
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value is passed over: with
    // LC_ALL empty, LANG still gives Russian. The language code decides, so es_MX is Spanish with
    // or without an encoding. C, POSIX and unlisted codes give "Unknown".
    const struct {
        std::map<std::string, std::string> env;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "German"},
        {{{"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        {{{"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANG", "tr_TR.UTF-8"}}, "Turkish"},
        {{{"LANG", "es_MX"}}, "Spanish"},
        {{{"LANG", "en_GB.UTF-8"}}, "English"},
        {{{"LANG", "sr_RS@latin"}}, "SerboCroatian"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, "Turkish"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "Japanese"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}}, "Russian"},
        {{{"LANG", "C.UTF-8"}}, "Unknown"},
        {{{"LANG", "POSIX"}}, "Unknown"},
        {{{"LANG", "xx_YY"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Fixture f;
        f.env = c.env;
        EXPECT_EQ(f.make().systemLanguage(), c.language);
    }
}

TEST(DesktopApplication, FindsTheDataFolderAfterTheXdgRulesUnlessOneIsGiven) {
    Fixture f;
    f.env = {{"HOME", "/home/ann"}};
    EXPECT_EQ(f.make().dataFolder(), "/home/ann/.local/share/house-escape");
    // A relative path here is ignored, and the folder under HOME is used as if the variable were
    // unset.
    f.env["XDG_DATA_HOME"] = "relative/ignored";
    EXPECT_EQ(f.make().dataFolder(), "/home/ann/.local/share/house-escape");
    f.env["XDG_DATA_HOME"] = "/data/ann";
    EXPECT_EQ(f.make().dataFolder(), "/data/ann/house-escape");
    // A folder given by the caller is taken as it stands, with no product name added.
    EXPECT_EQ(f.make("/tmp/run1").dataFolder(), "/tmp/run1");
}

TEST(DesktopApplication, ReportsItsIdentityAndPassesTheQuitRequestOn) {
    Fixture f;
    auto app = f.make();
    EXPECT_EQ(app.version(), "1.2.3");
    EXPECT_EQ(app.storeIdentifier(), "com.example.game");
    app.quit();
    EXPECT_EQ(f.quits, 1);
}

TEST(DesktopApplication, OpensStoreAndHttpsLinksThroughTheDesktopOpener) {
    Fixture f;
    auto app = f.make();
    // The store link is rewritten to its web address, which a desktop browser can open.
    EXPECT_TRUE(app.openUrl("market://details?id=com.example.game"));
    // The link must arrive as one unchanged argument: the spaces do not split it and `$(...)`
    // stays plain text.
    EXPECT_TRUE(app.openUrl("https://example.org/games?a=1&b=$(rm -rf ~)"));
    std::vector<std::vector<std::string>> expected{
        {"xdg-open", "https://play.google.com/store/apps/details?id=com.example.game"},
        {"xdg-open", "https://example.org/games?a=1&b=$(rm -rf ~)"},
    };
    EXPECT_EQ(f.launched, expected);
}

TEST(DesktopApplication, RefusesEveryOtherLinkWithALogLine) {
    Fixture f;
    auto app = f.make();
    testing_support::LogCapture log;
    for (const char* url : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "market:", "",
                            "-https://x", "https://x\n--help", "/usr/bin/xterm", "market://search?q=x",
                            "market://details?id=a;b", "market://details?id="}) {
        SCOPED_TRACE(url);
        log.clear();
        EXPECT_FALSE(app.openUrl(url));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_TRUE(f.launched.empty());
}

TEST(DesktopApplication, TheSystemLauncherStartsAProgramAndReportsAMissingOne) {
    testing_support::LogCapture log;
    auto launch = DesktopApplication::systemLauncher();
    // `true` is a standard command that exits at once with success.
    EXPECT_TRUE(launch({"true"}));
    // A program that cannot be found gives false and the one log line counted below; the
    // successful start adds none.
    EXPECT_FALSE(launch({"no-such-opener-anywhere"}));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
