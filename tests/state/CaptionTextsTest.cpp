/*
 * Checks the caption table from three directions: the wording of single lines, the completeness of
 * the table itself, and the sounds the game's scenes and templates really contain. The last part
 * reads scene files as JSON and builds templates in a headless engine, and both paths end in
 * expectCaptioned, which holds the rule for what needs a caption. A new effect sound without a
 * caption key, or with a key the table lacks, therefore fails here.
 */
#include "state/CaptionTexts.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonRead.h"
#include "support/LogCapture.h"

namespace {

// The first four members are the arguments of CaptionTexts::Line, and the last is the complete
// result, brackets and punctuation included.
struct LineCase {
    const char* key;
    CaptionHeight height;
    CaptionSide side;
    const char* language;
    const char* line;
};

class CaptionLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CaptionLine, wordsTheSoundAndWhereItIs) {
    const LineCase& c = GetParam();
    EXPECT_EQ(CaptionTexts::Line(c.key, c.height, c.side, c.language), c.line);
}

// Height follows the sound directly and side comes after a comma, so Footsteps, Above and Behind
// give "[Footsteps above, behind you]". Level and None add no words. Japanese has its own comma
// and no spaces. An unknown key gives an empty text without brackets, even when a height and a
// side are passed.
INSTANTIATE_TEST_SUITE_P(
    CaptionTexts, CaptionLine,
    ::testing::Values(
        LineCase{"Footsteps", CaptionHeight::Above, CaptionSide::None, "English", "[Footsteps above]"},
        LineCase{"Footsteps", CaptionHeight::Above, CaptionSide::Behind, "English", "[Footsteps above, behind you]"},
        LineCase{"DoorCreaks", CaptionHeight::Level, CaptionSide::Behind, "English", "[Door creaks, behind you]"},
        LineCase{"DogBarks", CaptionHeight::Level, CaptionSide::FarLeft, "English", "[Dog barks, far left]"},
        LineCase{"GrandpaLaughs", CaptionHeight::Level, CaptionSide::None, "English", "[Grandpa laughs]"},
        LineCase{"Footsteps", CaptionHeight::Below, CaptionSide::Right, "German", "[Schritte unten, rechts]"},
        LineCase{"Footsteps", CaptionHeight::Above, CaptionSide::Behind, "German", "[Schritte oben, hinter dir]"},
        LineCase{"Footsteps", CaptionHeight::Above, CaptionSide::Behind, "Japanese", "[足音、上、背後]"},
        LineCase{"DogBarks", CaptionHeight::Level, CaptionSide::Ahead, "Japanese", "[犬が吠える、前]"},
        // Any language but the five gets English, as the text table does.
        LineCase{"DogBarks", CaptionHeight::Level, CaptionSide::Ahead, "French", "[Dog barks, ahead]"},
        LineCase{"NoSuchSound", CaptionHeight::Above, CaptionSide::Ahead, "English", ""}));

TEST(CaptionTexts, everyEntryHasItsEnglishTextAndNoKeyComesTwice) {
    std::set<std::string> keys;
    // One set serves both tables, so a key may not be shared between a sound and a direction
    // either.
    for (auto rows : {CaptionTexts::Sounds(), CaptionTexts::Directions()}) {
        for (const CaptionTexts::Row& row : rows) {
            SCOPED_TRACE(row.key);
            EXPECT_TRUE(keys.insert(row.key).second);
            // EXPECT_STRNE counts a null pointer as different from "", so a missing text would
            // pass the next check without this one.
            ASSERT_NE(row.text[0], nullptr);
            EXPECT_STRNE(row.text[0], "");
        }
    }
}

// --- the sounds of the scenes --------------------------------------------------------------------

const std::filesystem::path kScenes = std::filesystem::path(GAME_SOURCE_DIR) / "scenes";

nlohmann::json readScene(const std::filesystem::path& file) {
    std::string error;
    eng::JsonLimits limits;
    limits.comments = true;
    auto json = eng::JsonRead::file(file, error, limits);
    EXPECT_TRUE(json) << error;
    // After a failed read the test goes on with a null value, which walkSources ignores because it
    // is neither object nor array. One bad file thus does not hide the findings in the others.
    return json ? *json : nlohmann::json();
}

// What a world sound must carry: a caption key that the table words. The music and the
// interface's own sounds are not captioned.
void expectCaptioned(const std::string& where, const std::string& caption, eng::SoundGroup group) {
    if (group != eng::SoundGroup::Effects) return;
    EXPECT_FALSE(caption.empty()) << where << ": a world sound without a caption";
    // An empty caption has already been reported above, and looking it up as well would report the
    // same source twice.
    if (!caption.empty()) {
        EXPECT_TRUE(CaptionTexts::Has(caption)) << where << ": no caption text '" << caption << "'";
    }
}

// A scene file's sources as written (an object's tag beside its components).
void walkSources(const nlohmann::json& j, const std::string& file) {
    if (j.is_object()) {
        // value() falls back only when the key is absent; a "type" that is present but not a
        // string makes it throw.
        if (j.value("type", "") == "AudioSource") {
            const auto group = eng::parseSoundGroup(j.value("group", "effects"));
            // ASSERT leaves just this call of walkSources, so an unknown group ends the walk of
            // this object while its siblings are still visited.
            ASSERT_TRUE(group) << file;
            expectCaptioned(file + " (" + j.dump().substr(0, 80) + ")", j.value("caption", ""), *group);
        }
        // The player's own steps, jumps and landings.
        const bool player = j.value("tag", "") == "Player";
        // Only the player's "components" member is passed over. Other members are still walked, so
        // a source on an object below the player needs its caption.
        for (const auto& [key, value] : j.items())
            if (!(player && key == "components")) walkSources(value, file);
    } else if (j.is_array()) {
        for (const auto& value : j) walkSources(value, file);
    }
}

TEST(CaptionTexts, everyWorldSoundOfTheScenesAndTemplatesHasACaptionWithItsTexts) {
    // The scene files' own sources.
    int scenes = 0;
    // This iterator does not enter subfolders, which leaves the templates folder to the second
    // half of the test.
    for (const auto& entry : std::filesystem::directory_iterator(kScenes)) {
        if (entry.path().extension() != ".json") continue;
        walkSources(readScene(entry.path()), entry.path().filename().string());
        ++scenes;
    }
    // Guards against a wrong folder: with few or no files found, the loop above would pass without
    // having checked much.
    EXPECT_GT(scenes, 5);

    // Every template holding a source, or built on one that does, as a copy is made of it.
    std::map<std::string, nlohmann::json> templates;
    const auto root = kScenes / "templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // The key has the form that instantiate and "extends" use: templates/Base/SoundX.json
        // becomes Base/SoundX, with forward slashes on each platform.
        const std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        templates[path] = readScene(entry.path());
    }
    // Searches the template's own text first and then climbs through "extends", so a template that
    // merely inherits its source is found too. An unknown base counts as holding none. It is a
    // std::function because the lambda calls itself.
    std::function<bool(const std::string&)> holdsSound = [&](const std::string& path) {
        const auto it = templates.find(path);
        if (it == templates.end()) return false;
        return it->second.dump().find("\"AudioSource\"") != std::string::npos ||
               (it->second.contains("extends") && holdsSound(it->second["extends"].get<std::string>()));
    };
    testing_support::LogCapture log;
    eng::Engine engine{[] {
        eng::EngineConfig c;
        c.headless = true;
        c.resourceRoot = GAME_SOURCE_DIR;
        c.assetRoot = GAME_ASSET_DIR;
        return c;
    }()};
    int sources = 0;
    for (const auto& [path, json] : templates) {
        if (!holdsSound(path)) continue;
        eng::GameObject* copy = engine.instantiate(path);
        if (!copy) {  // one that needs the objects of a chapter around it
            walkSources(json, path);
            continue;
        }
        std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& o) {
            for (const auto* s : o.getComponents<eng::AudioSource>()) {
                ++sources;
                // The sound bases name no clip: each sound template extends them with its own.
                if (path.starts_with("Base/Sound") && s->clip.empty()) continue;
                // The player's own steps, jumps and landings.
                if (o.tag() == "Player") continue;
                expectCaptioned(path + ": " + o.path(), s->caption, s->group);
            }
            // The continue statements above skip one source at a time, so the children are visited
            // even below a skipped one.
            for (const auto& child : o.children()) walk(*child);
        };
        walk(*copy);
        engine.destroy(*copy);
        engine.frame(0.02f);
    }
    // Counts sources in the built copies, including the ones skipped after the increment, but not
    // those checked from JSON. It fails if templates stop being found or built.
    EXPECT_GT(sources, 30);
}

} // namespace
