#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticRegistry.h"
#include "support/Require.h"
#include "support/TempFolder.h"

namespace test {

/// Plays a real chapter scene ("game" unless `scene` says another) headless through the game's
/// command line with a scenario script, and reads back its dump records. The house's own coordinates (those of
/// the scene's templates) are turned into world ones by `house`.
class GameScenario : public ::testing::Test {
public:
    /// A point of the house's own coordinates in the world: where the scene file places "House".
    static glm::vec3 house(float x, float y, float z) { return houseOrigin() + glm::vec3(x, y, z); }

protected:
    using json = nlohmann::json;
    testing_support::TempFolder dir;
    std::vector<json> records;
    std::string scene = "game";

    void SetUp() override {
        eng::Log::setQuiet(true);
        eng::StaticRegistry::instance().resetAll();
    }
    void TearDown() override {
        eng::StaticRegistry::instance().resetAll();
        eng::Log::setQuiet(false);
    }

    /// On: chapter one's opening walk plays; off, the script starts where the walk ends.
    bool playOpening = false;

    /// Runs the script (JSON Lines); ghost mode unless the script sets another, so that no
    /// pursuer interferes. Extra arguments go to the command line ("--dt", "0.01"); with
    /// "--screenshot" the run opens a window.
    void play(const std::string& script, std::vector<std::string> extra = {}) {
        const auto scriptFile = dir.path() / "s.jsonl";
        const auto dumpFile = dir.path() / "d.jsonl";
        const std::string opening = playOpening || scene != "game" ? "" : "{\"at\":0,\"remove\":\"PromoStart\"}\n";
        testing_support::writeText(scriptFile, "{\"at\":0,\"set\":{\"GameMode\":0}}\n" + opening + script);
        std::vector<std::string> args = {"--scene", scene, "--script", scriptFile.string(), "--dump", dumpFile.string(),
                                         "--data-dir", (dir.path() / "data").string()};
        if (std::find(extra.begin(), extra.end(), "--screenshot") == extra.end()) args.insert(args.begin(), "--headless");
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_EQ(eng::runGame(args), 0);
        records.clear();
        for (const std::string& line : lines(testing_support::readText(dumpFile))) records.push_back(json::parse(line));
    }

    /// The record of a dump label, or a failure naming it.
    const json& at(const std::string& label) const {
        for (const json& r : records)
            if (r.value("label", "") == label) return r;
        throw Missing("no dump labelled \"" + label + "\"");
    }
    /// An object's entry in a dump record, or a failure naming both.
    const json& entry(const std::string& label, const std::string& object) const {
        const json& objects = at(label)["objects"];
        auto it = objects.find(object);
        if (it == objects.end()) throw Missing("dump \"" + label + "\" has no object \"" + object + "\"");
        return *it;
    }
    static glm::vec3 vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }
    glm::vec3 player(const std::string& label) const {
        const json& r = at(label);
        if (!r.contains("player") || r["player"].is_null()) throw Missing("no player in dump \"" + label + "\"");
        return vec(r["player"]);
    }
    glm::vec3 position(const std::string& label, const std::string& object) const {
        const json& o = entry(label, object);
        if (!o.value("found", false)) throw Missing("no object \"" + object + "\" in dump \"" + label + "\"");
        return vec(o["position"]);
    }
    bool active(const std::string& label, const std::string& object) const {
        const json& o = entry(label, object);
        return o["found"].get<bool>() && o["active"].get<bool>();
    }
    const json& state(const std::string& label) const { return at(label)["state"]; }

    static std::string teleport(float at, glm::vec3 p) {
        return line(at, "\"teleport\":[" + num(p.x) + "," + num(p.y) + "," + num(p.z) + "]");
    }
    static std::string line(float at, const std::string& body) { return "{\"at\":" + num(at) + "," + body + "}\n"; }
    static std::string dump(float at, const std::string& label, const std::string& objects = "") {
        return line(at, "\"dump\":\"" + label + "\"" + (objects.empty() ? "" : ",\"objects\":[" + objects + "]"));
    }
    static std::string num(float v) {
        std::string s = std::to_string(v);
        return s;
    }
    /// Walked distance on the ground between two dumps.
    float walked(const std::string& from, const std::string& to) const {
        glm::vec3 d = player(to) - player(from);
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

private:
    static glm::vec3 houseOrigin() {
        static const glm::vec3 origin = [] {
            std::string error;
            auto scene = eng::Resources::readJson(std::filesystem::path(GAME_SOURCE_DIR) / "scenes" / "game.json", error);
            EXPECT_TRUE(scene) << error;
            if (scene)
                for (const json& o : (*scene)["objects"])
                    if (o.value("name", "") == "House") return vec(o["position"]);
            ADD_FAILURE() << "scene \"game\" places no \"House\"";
            return glm::vec3(0.0f);
        }();
        return origin;
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) out.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
};

} // namespace test
