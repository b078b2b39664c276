#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/app/EngineModules.h"
#include "platform/app/ScenarioPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace {

using glm::vec3;

/// A one-storey wooden house at night: four rooms with walls, doorways, floor and ceiling,
/// furniture, a yard with trees; eight warm lamps, a torch and the moon. About 300 objects.
/// Stands in for the chapter-one scene until that exists.
class HouseBuilder {
public:
    explicit HouseBuilder(eng::Engine& engine) : engine_(engine) {}

    int build() {
        const vec3 floor(0.36f, 0.23f, 0.13f), wall(0.48f, 0.33f, 0.2f), ceiling(0.42f, 0.38f, 0.33f);
        box("Ground", {0, -0.15f, 0}, {60, 0.1f, 60}, {0.12f, 0.16f, 0.1f});
        for (int room = 0; room < 4; ++room) {
            vec3 centre = roomCentre(room);
            box("Floor", centre + vec3(0, -0.05f, 0), {8, 0.1f, 5}, floor);
            box("Ceiling", centre + vec3(0, 2.85f, 0), {8, 0.1f, 5}, ceiling);
            furnish(centre);
            lamp(centre + vec3(0, 2.4f, 0));
            lamp(centre + vec3(2.5f, 1.2f, 1.5f));
        }
        walls(wall);
        yard();
        moon();
        torch();
        return count_;
    }

private:
    eng::Engine& engine_;
    int count_ = 0;

    static vec3 roomCentre(int room) { return {room % 2 == 0 ? -4.0f : 4.0f, 0.0f, room < 2 ? -2.5f : 2.5f}; }

    eng::GameObject& box(const char* name, vec3 position, vec3 size, vec3 color, const char* mesh = "box") {
        eng::GameObject& o = engine_.createObject(std::string(name) + std::to_string(count_++));
        o.transform().localPosition = position;
        o.transform().localScale = size;
        auto& r = o.addComponent<eng::MeshRenderer>();
        r.mesh = mesh;
        r.color = glm::vec4(color, 1.0f);
        return o;
    }

    // Walls along x and z, each broken by a doorway or a window.
    void walls(vec3 color) {
        for (float z : {-5.0f, 0.0f, 5.0f})
            for (float x : {-6.0f, -2.0f, 2.0f, 6.0f}) {
                bool gap = z == 0.0f && (x == -2.0f || x == 2.0f);
                box("WallX", {x, gap ? 2.4f : 1.4f, z}, {3.9f, gap ? 0.8f : 2.8f, 0.15f}, color);
                if (gap) box("Lintel", {x, 0.05f, z}, {3.9f, 0.1f, 0.15f}, color * 0.8f);
            }
        for (float x : {-8.0f, 0.0f, 8.0f})
            for (float z : {-3.75f, -1.25f, 1.25f, 3.75f}) {
                bool window = x != 0.0f && (z == -1.25f || z == 3.75f);
                if (window) {
                    box("Sill", {x, 0.45f, z}, {0.15f, 0.9f, 2.4f}, color);
                    box("Head", {x, 2.45f, z}, {0.15f, 0.7f, 2.4f}, color);
                    box("Glass", {x, 1.4f, z}, {0.05f, 1.2f, 2.4f}, {0.2f, 0.25f, 0.35f});
                } else {
                    box("WallZ", {x, 1.4f, z}, {0.15f, 2.8f, 2.4f}, color);
                }
            }
    }

    void table(vec3 at) {
        const vec3 wood(0.42f, 0.26f, 0.14f);
        box("TableTop", at + vec3(0, 0.75f, 0), {1.4f, 0.06f, 0.8f}, wood);
        for (float x : {-0.6f, 0.6f})
            for (float z : {-0.32f, 0.32f}) box("TableLeg", at + vec3(x, 0.37f, z), {0.07f, 0.74f, 0.07f}, wood);
    }

    void chair(vec3 at) {
        const vec3 wood(0.38f, 0.24f, 0.12f);
        box("Seat", at + vec3(0, 0.45f, 0), {0.45f, 0.05f, 0.45f}, wood);
        box("Back", at + vec3(0, 0.75f, 0.2f), {0.45f, 0.55f, 0.05f}, wood);
        for (float x : {-0.19f, 0.19f})
            for (float z : {-0.19f, 0.19f}) box("ChairLeg", at + vec3(x, 0.22f, z), {0.05f, 0.44f, 0.05f}, wood);
    }

    void shelf(vec3 at) {
        const vec3 wood(0.3f, 0.19f, 0.1f);
        for (float side : {-0.6f, 0.6f}) box("ShelfSide", at + vec3(side, 0.9f, 0), {0.05f, 1.8f, 0.35f}, wood);
        for (int level = 0; level < 4; ++level) {
            float y = 0.1f + 0.55f * level;
            box("ShelfBoard", at + vec3(0, y, 0), {1.2f, 0.04f, 0.35f}, wood);
            for (int i = 0; i < 3; ++i)
                box("Book", at + vec3(-0.4f + 0.35f * i, y + 0.15f, 0), {0.12f, 0.26f, 0.22f},
                    {0.3f + 0.2f * i, 0.15f, 0.12f + 0.1f * level});
        }
    }

    void furnish(vec3 centre) {
        table(centre + vec3(-1, 0, 0));
        for (float x : {-1.5f, -0.5f}) {
            chair(centre + vec3(x, 0, -0.7f));
            chair(centre + vec3(x, 0, 0.7f));
        }
        shelf(centre + vec3(2.5f, 0, -2.2f));
        box("Cabinet", centre + vec3(-3.3f, 0.9f, 2.0f), {1.0f, 1.8f, 0.6f}, {0.33f, 0.2f, 0.11f});
        box("Bed", centre + vec3(2.2f, 0.3f, 1.2f), {1.0f, 0.5f, 2.0f}, {0.55f, 0.5f, 0.45f});
        box("Rug", centre + vec3(-1, 0.01f, 0), {2.4f, 0.02f, 1.6f}, {0.4f, 0.12f, 0.1f});
    }

    void yard() {
        for (int i = 0; i < 8; ++i) {
            float x = -14.0f + 4.0f * i;
            box("Trunk", {x, 1.5f, -10}, {0.4f, 1.5f, 0.4f}, {0.25f, 0.17f, 0.1f}, "cylinder");
            box("Crown", {x, 3.8f, -10}, {2.2f, 2.6f, 2.2f}, {0.1f, 0.2f, 0.1f}, "sphere");
        }
        for (int i = 0; i < 10; ++i) box("Fence", {-12.0f + 2.4f * i, 0.5f, 9}, {0.1f, 1.0f, 0.1f}, {0.35f, 0.3f, 0.25f});
    }

    void lamp(vec3 at) {
        box("Bulb", at, {0.12f, 0.12f, 0.12f}, {0, 0, 0}, "sphere").getComponent<eng::MeshRenderer>()->emissive =
            vec3(1.0f, 0.8f, 0.5f);
        eng::GameObject& o = engine_.createObject("Lamp" + std::to_string(count_++));
        o.transform().localPosition = at + vec3(0, -0.2f, 0);
        auto& l = o.addComponent<eng::Light>();
        l.type = eng::LightType::Point;
        l.color = {1.0f, 0.72f, 0.42f};
        l.intensity = 1.3f;
        l.range = 7.0f;
    }

    void moon() {
        eng::GameObject& o = engine_.createObject("Moon");
        o.transform().setEulerAngles({40, -30, 0});
        auto& l = o.addComponent<eng::Light>();
        l.type = eng::LightType::Directional;
        l.color = {0.45f, 0.55f, 0.85f};
        l.intensity = 0.35f;
    }

    void torch() {
        eng::GameObject& o = engine_.createObject("Torch");
        o.transform().localPosition = {-6.5f, 1.8f, -4.0f};
        o.transform().setEulerAngles({25, 60, 0});
        auto& l = o.addComponent<eng::Light>();
        l.type = eng::LightType::Spot;
        l.color = {1.0f, 0.95f, 0.85f};
        l.intensity = 2.0f;
        l.range = 12.0f;
        l.spotAngle = 40.0f;
    }
};

/// A windowed engine at 1280 x 720 with vertical synchronisation off, looking from an eye into
/// what `build` puts in the scene; reports frames per second.
template <class Build>
void renderFrames(benchmark::State& state, const char* resourceRoot, vec3 eyePosition, vec3 eyeAngles, Build build) {
    eng::EngineConfig config;
    config.headless = false;
    config.resourceRoot = resourceRoot;
    config.seed = 1;
    eng::Engine engine(config);
    eng::Window::Options options;
    options.title = "bench";
    options.hidden = true;
    options.allowOffscreen = true;
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::open(options, error);
    std::unique_ptr<eng::RenderSystem> render = window ? eng::RenderSystem::create(engine, std::move(window), error) : nullptr;
    if (!render) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    eng::RenderSystem& system = engine.addSubsystem(std::move(render));
    if (!build(engine)) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    eng::Environment& env = system.environment();
    env.ambient = {0.07f, 0.07f, 0.1f};
    env.fog = {true, {0.02f, 0.03f, 0.06f}, 6.0f, 35.0f};
    env.background = {0.02f, 0.03f, 0.06f, 1.0f};
    eng::GameObject& eye = engine.createObject("Eye");
    eye.transform().localPosition = eyePosition;
    eye.transform().setEulerAngles(eyeAngles);
    eye.addComponent<eng::Camera>();
    engine.time().vSync = false;
    // Long enough for the world's resolution to settle to what the machine keeps up with.
    for (int i = 0; i < 6 * eng::RenderScale::settleFrames; ++i) engine.frame(1.0f / 60.0f);

    for (auto _ : state) engine.frame(1.0f / 60.0f);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = system.stats().drawn;
    state.counters["draws"] = system.stats().batches;
    state.counters["scale"] = system.renderScale();
}

// The fixture house: about 300 objects and 10 lights.
void BM_RenderHouseAtNight(benchmark::State& state) {
    renderFrames(state, GAME_SOURCE_DIR, {-7.0f, 1.6f, -4.2f}, {8, 55, 0},
                 [](eng::Engine& engine) { return HouseBuilder(engine).build() > 0; });
}
BENCHMARK(BM_RenderHouseAtNight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The house of chapter one built from its level source, in its own coordinates, seen from its main room.
void BM_RenderChapterOneHouse(benchmark::State& state) {
    renderFrames(state, GAME_SOURCE_DIR, {1.5f, 1.85f, 4.0f}, {5, 70, 0},
                 [](eng::Engine& engine) { return engine.instantiate("Level/House") != nullptr; });
}
BENCHMARK(BM_RenderChapterOneHouse)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// A chapter as the game plays it in a window of 1280 x 720 at full resolution, with its baked
// light or, for comparison, with every light live as without a bake. The player stands at his
// start, past the opening and with no advert on screen, and turns round once over the measured
// frames, so that every way he can look counts. Reports the frames per second of the median
// frame of 360.
void BM_Render(benchmark::State& state, const std::string& scene, bool baked) {
    eng::Log::setQuiet(true);
    eng::StaticRegistry::instance().resetAll();
    eng::EngineConfig config;
    config.headless = false;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.bakedRoot = GAME_BAKED_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "game-bench-data";
    config.seed = 7;
    config.adsMode = "none";
    eng::Engine engine(config);
    std::string error;
    bool installed = eng::EngineModules::installAll(engine, error);
    auto* render = installed ? engine.subsystem<eng::RenderSystem>() : nullptr;
    if (render) render->useBake(baked);
    if (!render || !engine.loadSceneNow(scene) || render->bakedLight() != baked) {
        eng::Log::setQuiet(false);
        state.SkipWithError(("cannot draw " + scene + (baked ? " with its bake: " : ": ") + error).c_str());
        return;
    }
    // The opening's walk and overlays, as the scenario runs drop them.
    if (eng::GameObject* opening = engine.find("PromoStart")) {
        opening->setActive(false);
        engine.destroy(*opening);
    }
    render->setAdaptiveScale(false);
    engine.time().vSync = false;
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    auto* input = engine.service<eng::VirtualInput>();
    const float turn = 360.0f / static_cast<float>(state.max_iterations) / std::max(eng::ScenarioPlayer::lookSensitivity(), 1e-3f);
    std::vector<double> frames;
    for (auto _ : state) {
        if (input) input->lookDrag.x += turn;
        auto start = std::chrono::steady_clock::now();
        engine.frame(1.0f / 60.0f);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["fps"] = 1.0 / frames[frames.size() / 2];
    state.counters["draws"] = render->stats().batches;
    state.counters["drawn"] = render->stats().drawn;
    state.counters["hidden"] = render->hiddenByVisibility();
    state.counters["occluded"] = render->hiddenByOcclusion();
    eng::Log::setQuiet(false);
}

// The peak resident set of a running process in megabytes, 0 once it has gone.
double peakResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

// The game itself in a window, 600 frames of a chapter: rss_MB is the resident memory the game
// tells after its 600th frame, before it shuts down; peak_MB the most it held at any time, read
// from the running process (the resource usage a parent gets back at the end would also count
// the bench's own memory, which a spawned child inherits as its starting peak).
void BM_WindowedMemory(benchmark::State& state, const std::string& scene) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        std::string sceneName = scene;
        std::vector<std::string> args = {GAME_BINARY, "--scene", sceneName, "--frames", "600", "--ads", "none"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("cannot make a pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, GAME_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("cannot start the game");
            return;
        }
        // The game's output is read as it comes, so that a full pipe never stalls it.
        std::string output;
        double peak = 0.0;
        for (;;) {
            pollfd ready{out[0], POLLIN, 0};
            if (poll(&ready, 1, 10) > 0) {
                char chunk[4096];
                const ssize_t n = read(out[0], chunk, sizeof chunk);
                if (n <= 0) break;
                output.append(chunk, static_cast<std::size_t>(n));
            }
            peak = std::max(peak, peakResidentMb(child));
        }
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        const std::string told = "resident memory after 600 frames: ";
        const std::size_t at = output.find(told);
        double after = -1.0;
        if (at != std::string::npos) std::sscanf(output.c_str() + at + told.size(), "%lf MB", &after);
        if (after < 0.0) {
            state.SkipWithError("the game did not tell its resident memory");
            return;
        }
        state.counters["rss_MB"] = after;
        state.counters["peak_MB"] = peak;
    }
}

const bool registered = [] {
    for (const char* scene : {"game", "game2"})
        for (bool baked : {true, false})
            benchmark::RegisterBenchmark((std::string("BM_Render/") + (baked ? "Baked/" : "Dynamic/") + scene).c_str(),
                                         BM_Render, std::string(scene), baked)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(360);
    for (const char* scene : {"game", "game2"})
        benchmark::RegisterBenchmark((std::string("BM_WindowedMemory/") + scene).c_str(), BM_WindowedMemory,
                                     std::string(scene))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    return true;
}();

} // namespace
