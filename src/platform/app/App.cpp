/*
 * Runs the game from command line to exit code. runGame() parses the arguments, checks a script
 * before the engine exists, installs the modules, loads the first scene and hands over to one of
 * three frame loops: soak, headless or windowed. The soak and headless loops advance by the fixed
 * frame time, while the windowed one follows the real clock unless it takes a screenshot. A
 * scenario player, if there is one, belongs to the engine and is only borrowed by the loops, which
 * tell it when a run ends normally.
 */
#include "platform/app/App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/app/CommandLine.h"
#include "platform/app/DataFolder.h"
#include "platform/app/EngineModules.h"
#include "platform/app/FramePacing.h"
#include "platform/app/MemoryRelease.h"
#include "platform/app/ResidentMemory.h"
#include "platform/app/ScenarioPlayer.h"
#include "platform/app/SoakInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticRegistry.h"
#include "platform/render/IScreenCapture.h"

namespace eng {

namespace {

// Taken while the program's statics are set up, before main: the start the first frame is timed from.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

EngineConfig configFor(const CommandLine& cl) {
    EngineConfig c;
    c.headless = cl.headless;
    const DataFolders data = findDataFolders(programFolder());
    c.resourceRoot = data.resources;
    c.assetRoot = data.assets;
    c.bakedRoot = data.baked;
    c.dataDir = cl.dataDir;
    c.adsMode = cl.ads;
    c.mergeStatic = cl.mergeStatic;
    c.useBaked = cl.useBaked;
    // A seed on the command line wins; a windowed run without one passes none on.
    c.network = cl.network;
    // A headless run replays exactly: without a seed it takes a fixed one.
    c.seed = cl.seed ? cl.seed : (cl.headless ? std::optional<std::uint32_t>(1) : std::nullopt);
    c.width = cl.width;
    c.height = cl.height;
    return c;
}

// Looks up every name that a Set event assigns, so a misspelled one stops the run at the start,
// with file and line, rather than in the middle of play.
bool checkSets(const std::vector<ScenarioEvent>& events, const std::string& file, std::string& error) {
    for (const auto& e : events) {
        if (e.kind != ScenarioEvent::Kind::Set) continue;
        for (auto it = e.values.begin(); it != e.values.end(); ++it)
            if (!StaticRegistry::instance().has(it.key())) {
                error = file + ":" + std::to_string(e.line) + ": unknown static '" + it.key() + "'";
                return false;
            }
    }
    return true;
}

int fail(const std::string& line) {
    std::fprintf(stderr, "game: %s\n", line.c_str());
    return 1;
}

// Random play; the resident memory is told every minute of game time and at the end.
int runSoak(Engine& engine, const CommandLine& cl, ScenarioPlayer* player, SoakReport& report) {
    // The small subtraction keeps rounding errors from adding a frame: a quotient of 600.00006
    // gives 600 frames, not 601.
    const int frames = static_cast<int>(std::ceil(*cl.soak / cl.dt - 1e-4f));
    // With a frame time of 0.02 s this is a sample every 3000 frames; the lower bound of 1 keeps
    // the modulo below from dividing by zero when frames are very long.
    const int perSample = std::max(1, static_cast<int>(std::lround(60.0f / cl.dt)));
    int i = 0;
    for (; i < frames && !engine.quitRequested(); ++i) {
        engine.frame(cl.dt);
        if ((i + 1) % perSample == 0) report.sample(static_cast<float>(i + 1) * cl.dt);
    }
    if (player) player->writeEnd();
    report.finish(*engine.config().seed, static_cast<float>(i) * cl.dt, i);
    return 0;
}

int runHeadless(Engine& engine, const CommandLine& cl, ScenarioPlayer* player) {
    int frames;
    // An explicit frame count or duration takes precedence over waiting for the script.
    if (player && player->waitsForWalks() && !cl.frames && !cl.seconds) {
        // Timed from the ends of walks: played until its last line, and half a second more.
        constexpr float kLongest = 3600.0f;
        const int most = static_cast<int>(kLongest / cl.dt);
        // -1 means the script is still running. Once it has finished, this counts down to 0, which
        // ends the loop: at 0.02 s per frame it starts at 25 and is lowered in the same pass, so
        // 24 more frames follow. The loop also ends after an hour of game time if the script never
        // finishes.
        int after = -1;
        for (int i = 0; i < most && after != 0 && !engine.quitRequested(); ++i) {
            engine.frame(cl.dt);
            if (after < 0 && player->finished()) after = static_cast<int>(std::ceil(0.5f / cl.dt));
            if (after > 0) --after;
        }
        player->writeEnd();
        return 0;
    }
    if (cl.frames) {
        frames = *cl.frames;
    } else {
        // Without a given duration the run ends half a second after the last script event, or
        // after 10 seconds if there is no player. A last event at 4 s with 0.02 s frames gives 225
        // frames.
        float seconds = cl.seconds ? *cl.seconds : (player ? player->lastEventTime() + 0.5f : 10.0f);
        frames = static_cast<int>(std::ceil(seconds / cl.dt - 1e-4f));
    }
    int i = 0;
    for (; i < frames && !engine.quitRequested(); ++i) engine.frame(cl.dt);
    if (cl.frames) Log::info(residentMemoryLine(i));
    if (player) player->writeEnd();
    return 0;
}

int runWindowed(Engine& engine, const CommandLine& cl, ScenarioPlayer* player, MemoryRelease& memory) {
    using clock = std::chrono::steady_clock;
    // Stays null in a run without a screenshot; the loop uses it to tell the two kinds of run
    // apart. A screenshot run also needs cl.frames, which is read below without a check.
    IScreenCapture* capture = cl.screenshot.empty() ? nullptr : engine.service<IScreenCapture>();
    if (!cl.screenshot.empty() && !capture) return fail("screenshots need the renderer, which is not set up");
    auto last = clock::now();
    int frame = 0;
    while (!engine.quitRequested()) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // Screenshot runs use the fixed frame time, so that they show the same moment each time.
        if (capture) dt = cl.dt;
        // The request must come before the frame it is to catch. As frame counts finished frames,
        // a count of 10 captures the eleventh.
        if (capture && frame == *cl.frames) {
            std::string error;
            if (!capture->captureNextFrame(cl.screenshot, error)) return fail(error);
        }
        engine.frame(dt);
        memory.frameDone();
        ++frame;
        if (frame == 1) {
            char line[64];
            std::snprintf(line, sizeof(line), "first frame drawn %.0f ms after start",
                          std::chrono::duration<double, std::milli>(clock::now() - processStart).count());
            Log::info(line);
        }
        // The capture may take further frames to complete, so the loop keeps drawing until it
        // reports that it is finished.
        if (capture && frame > *cl.frames && capture->captureFinished()) {
            if (!capture->captureError().empty()) return fail(capture->captureError());
            break;
        }
        if (!capture && cl.frames && frame >= *cl.frames) break;
        // The wait is measured from the start of the frame, so the work done counts towards it:
        // with a shortest frame of 33 ms and 10 ms of work it sleeps about 23 ms. Zero or less
        // means no limit.
        if (const double shortest = shortestFrameSeconds(engine.time()); shortest > 0.0)
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(shortest)));
    }
    // Told while the chapter is still loaded: what it holds in play, not what teardown leaves.
    if (cl.frames) Log::info(residentMemoryLine(frame));
    if (player) player->writeEnd();
    return 0;
}

} // namespace

// Returns 2 for a bad command line, 1 for a failure later on and 0 for a normal end or the help
// text.
int runGame(const std::vector<std::string>& args, const std::string& program) {
    CommandLine cl;
    std::string error;
    if (!CommandLine::parse(args, cl, error)) {
        std::fprintf(stderr, "game: %s\n%s\n", error.c_str(), CommandLine::usage());
        return 2;
    }
    if (cl.help) {
        std::printf("%s\n", CommandLine::usage());
        return 0;
    }

    std::vector<ScenarioEvent> events;
    if (!cl.script.empty()) {
        if (!ScenarioScript::load(cl.script, events, error)) return fail(error);
        if (!checkSets(events, cl.script, error)) return fail(error);
    }

    Engine engine(configFor(cl));
    // A soak run replaces any events loaded from a script with generated ones.
    if (cl.soak)
        events = SoakInput::events(*engine.config().seed, *cl.soak,
                                   {static_cast<float>(cl.width), static_cast<float>(cl.height)});
    MemoryRelease memory;
    // Registered before loadSceneNow() below, so that the first scene is reported too.
    engine.onSceneLoaded([&memory](Scene&) { memory.sceneLoaded(); });
    SoakReport soakReport;
    if (cl.soak) engine.onSceneLoaded([&soakReport](Scene& s) { soakReport.sceneLoaded(s.name()); });
    ScenarioPlayer* player = nullptr;
    EngineModules::Install scenario;
    // Without a script, dump or soak the installer stays empty and player stays null, which the
    // loops allow for.
    if (!cl.script.empty() || !cl.dump.empty() || cl.soak)
        scenario = [&](Engine& e, std::string& why) {
            // The events are moved into the player, so the local list must not be used afterwards.
            // The pointer is set while installAll() runs and is valid as long as the engine is.
            player = &e.addSubsystem(std::make_unique<ScenarioPlayer>(e, std::move(events), cl.dump));
            return player->ready(why);
        };
    if (!EngineModules::installAll(engine, error, scenario)) {
        // The hint about a missing display is given only when no player was added; otherwise the
        // error may come from the scenario itself and is shown as it is.
        if (!player && !cl.headless)
            return fail("no window can be opened (" + error + "); to play without a display run: " + program +
                        " --headless --scene game --seconds 10");
        return fail(error);
    }

    std::string scene = cl.scene;
    if (scene.empty()) {
        const auto& list = engine.resources().buildList();
        if (list.empty()) return fail("no scene given and no scene list found");
        scene = list.front();
    }
    if (!engine.loadSceneNow(scene)) return fail("scene '" + scene + "' could not be loaded");

    // Soak is tested first, so it takes precedence over the choice between headless and windowed.
    if (cl.soak) return runSoak(engine, cl, player, soakReport);
    return cl.headless ? runHeadless(engine, cl, player) : runWindowed(engine, cl, player, memory);
}

} // namespace eng
