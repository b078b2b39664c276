/*
 * Builds the services and hands them to the engine, choosing variants from its configuration. The
 * order matters: the request log comes first because later callbacks hold a reference to it, and
 * the application comes before the stores because it supplies their data folder. Adverts and web
 * requests each get a subsystem as well, which drives them while the engine runs.
 */
#include "platform/services/ServiceSetup.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ViewSettings.h"
#include "platform/services/AdvertsClock.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CurlWebRequests.h"
#include "platform/services/DesktopApplication.h"
#include "platform/services/FilePreferences.h"
#include "platform/services/JsonSaveStore.h"
#include "platform/services/RequestLog.h"
#include "platform/services/SimulatedAdverts.h"
#include "platform/services/WebRequestPump.h"

namespace eng {

namespace {
const ApplicationInfo kGame{"1.0.0", "com.hollowmere.houseescape", "house-escape"};
} // namespace

void installServices(Engine& engine) {
    const EngineConfig& config = engine.config();
    engine.addService<ViewSettings>(std::make_unique<ViewSettings>());
    RequestLog& requests = engine.addService<RequestLog>(std::make_unique<RequestLog>());
    // The callback keeps a reference to the log, so the log must live as long as scenes can load.
    engine.onSceneLoaded([&requests](Scene& scene) { requests.add({{"request", "scene"}, {"name", scene.name()}}); });
    // Headless runs (scenarios, tests) note links and quits instead of acting on them.
    const bool act = !config.headless;
    auto quit = [&engine, &requests, act] {
        requests.add({{"request", "quit"}});
        if (act) engine.quit();
    };
    // The address is taken from the last argument, so argv must not be empty. A headless run
    // reports success without starting anything, so callers go on as if the link had opened.
    auto launch = [&requests, act](const std::vector<std::string>& argv) {
        requests.add({{"request", "link"}, {"url", argv.back()}});
        return !act || DesktopApplication::systemLauncher()(argv);
    };
    auto& app = engine.addService<IApplication>(std::make_unique<DesktopApplication>(
        kGame, config.dataDir, quit, DesktopApplication::systemEnvironment(), launch));
    // Before the stores read: what a write killed midway left behind is of no use.
    AtomicFile::removeStale(app.dataFolder());
    // Saves sit in their own subfolder, which gets its own pass.
    AtomicFile::removeStale(app.dataFolder() / JsonSaveStore::kFolderName);
    engine.addService<IPreferences>(std::make_unique<FilePreferences>(app.dataFolder() / "preferences.json"));
    engine.addService<ISaveStore>(std::make_unique<JsonSaveStore>(app.dataFolder()));

    auto mode = SimulatedAdverts::parseMode(config.adsMode);
    if (!mode) Log::warning("unknown adverts mode '" + config.adsMode + "': videos are ready");
    auto adverts = std::make_unique<SimulatedAdverts>(mode.value_or(SimulatedAdverts::Mode::Ready));
    // Taken before the move below, which leaves `adverts` null; the object itself stays where it
    // is, so the reference remains good for the clock.
    SimulatedAdverts& ads = *adverts;
    ads.setRequestLog(&requests);
    engine.addService<IAdverts>(std::move(adverts));
    engine.addSubsystem(std::make_unique<AdvertsClock>(engine, ads));

    // A configured network wins over the headless default: with none set, a headless run is
    // "offline" and a normal one "online", while "online" set explicitly gives a headless run real
    // requests.
    const std::string network = config.network.empty() ? (config.headless ? "offline" : "online") : config.network;
    std::unique_ptr<IWebRequests> web;
    if (network == "online") {
        web = std::make_unique<CurlWebRequests>();
    } else if (CurlWebRequests::isLoopback(network)) {
        web = std::make_unique<CurlWebRequests>(WebTimeouts{}, network);
    } else {
        // "offline" is a proper choice and passes silently; other texts that reach this branch get
        // the warning and the same offline service.
        if (network != "offline") Log::warning("unknown network mode '" + network + "': offline");
        web = std::make_unique<OfflineWebRequests>();
    }
    engine.addSubsystem(std::make_unique<WebRequestPump>(engine.addService<IWebRequests>(std::move(web))));
}

} // namespace eng
