// The bake tool: loads each scene named on the command line through the engine, headless, and
// writes what the bake steps make of it into <out>/<scene>/. Run by the build for every scene
// of scenes/build.json.
//
//   bake --resources DIR --out DIR [--assets DIR] [--stamp FILE [--depfile FILE]] SCENE...
//
// With --stamp it touches that file after a whole bake and, with --depfile, writes there the
// files the scene's load read (the scene and its templates), for the build's dependencies.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BakeSteps.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path resources, assets, out, stamp, depfile;
    std::vector<std::string> scenes;
};

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "bake: %s\nusage: bake --resources DIR --out DIR [--assets DIR] [--stamp FILE [--depfile FILE]] "
                 "SCENE...\n",
                 why.c_str());
    return 2;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        fs::path* value = a == "--resources" ? &o.resources
                          : a == "--assets"  ? &o.assets
                          : a == "--out"     ? &o.out
                          : a == "--stamp"   ? &o.stamp
                          : a == "--depfile" ? &o.depfile
                                             : nullptr;
        if (value) {
            if (++i >= argc) {
                error = a + " needs a value";
                return false;
            }
            *value = argv[i];
        } else if (a.starts_with("--")) {
            error = "unknown option " + a;
            return false;
        } else {
            o.scenes.push_back(a);
        }
    }
    if (o.resources.empty() || o.out.empty() || o.scenes.empty()) error = "--resources, --out and a scene are needed";
    if (!o.depfile.empty() && o.stamp.empty()) error = "--depfile needs --stamp";
    return error.empty();
}

// A depfile names paths as make does: spaces escaped.
std::string escaped(const fs::path& p) {
    std::string out;
    for (char c : fs::absolute(p).lexically_normal().string()) {
        if (c == ' ' || c == '#' || c == '\\') out.push_back('\\');
        if (c == '$') out.push_back('$');
        out.push_back(c);
    }
    return out;
}

// The player's data folder of the bake's engine: a fresh one, never the user's own.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "house-escape-bake-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

bool bakeScene(const Options& o, const std::string& scene, std::vector<fs::path>& read) {
    ScratchFolder data;
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = o.resources;
    config.assetRoot = o.assets;
    config.dataDir = data.path;
    config.seed = 1;
    // The steps take what the engine builds at load, never an older bake.
    config.useBaked = false;
    eng::Engine engine(config);
    std::string error;
    if (!eng::EngineModules::installAll(engine, error)) {
        std::fprintf(stderr, "bake: %s: the engine could not be set up: %s\n", scene.c_str(), error.c_str());
        return false;
    }
    if (!engine.loadSceneNow(scene)) {
        std::fprintf(stderr, "bake: %s: the scene could not be loaded\n", scene.c_str());
        return false;
    }
    const fs::path folder = o.out / scene;
    fs::create_directories(folder);
    std::string report;
    for (const auto& step : bake::allSteps()) {
        std::string summary;
        if (!step->run(engine, folder, summary, error)) {
            std::fprintf(stderr, "bake: %s: %s failed: %s\n", scene.c_str(), step->name(), error.c_str());
            return false;
        }
        report += (report.empty() ? "" : "; ") + summary;
    }
    std::printf("bake: %s: %s\n", scene.c_str(), report.c_str());
    read.push_back(engine.resources().scenePath(scene));
    for (const std::string& t : engine.resources().templatesRead()) read.push_back(engine.resources().templatePath(t));
    return true;
}

bool writeText(const fs::path& file, const std::string& text) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parse(argc, argv, o, error)) return usage(error);
    // Only what went wrong reaches the build's output.
    eng::Log::setQuiet(true);
    eng::Log::setSink([](eng::Log::Level level, std::string_view line) {
        if (level != eng::Log::Level::Info) std::fprintf(stderr, "bake: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    std::vector<fs::path> read;
    for (const std::string& scene : o.scenes)
        if (!bakeScene(o, scene, read)) return 1;
    if (!o.depfile.empty()) {
        std::string deps = escaped(o.stamp) + ":";
        for (const fs::path& p : read) deps += " \\\n  " + escaped(p);
        if (!writeText(o.depfile, deps + "\n")) {
            std::fprintf(stderr, "bake: %s cannot be written\n", o.depfile.string().c_str());
            return 1;
        }
    }
    if (!o.stamp.empty() && !writeText(o.stamp, "")) {
        std::fprintf(stderr, "bake: %s cannot be written\n", o.stamp.string().c_str());
        return 1;
    }
    return 0;
}
