#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

/// The engine's parts, installed in frame order: within each phase of a frame (see `Engine`),
/// the subsystems' hooks run in the order of this list, which lives in EngineModules.cpp and
/// nowhere else:
///
///   services    preferences, save files, adverts, web requests; the adverts clock comes first in
///               input and late update (it stands the game's time still while an advert shows),
///               then the web requests deliver what finished
///   window      opens the window and the renderer in windowed runs (no hooks of its own)
///   input       the devices read into VirtualInput
///   scenario    a scenario run's timed inputs (same frame as the devices') and its dumps
///   picking     taps on the world, through the camera, onto the first solid collider
///   physics     collisions and triggers, at the fixed steps after the scripts' fixedUpdate
///   navigation  the navigation mesh and its agents
///   animation   animators and legacy clips
///   interface   canvas layout and the interface's pointer events
///   audio       sources and the listener
///   render      the world, the interface and the debug views
///
/// The runner, the tests and the benchmarks build a whole engine from it.
class EngineModules {
public:
    /// Installs a part; returns false with a reason when it cannot (no display ...).
    using Install = std::function<bool(Engine&, std::string& error)>;

    /// The names of the parts, in frame order.
    static std::vector<std::string_view> frameOrder();
    /// Installs every part in frame order and stops at the first that fails. `scenario` fills
    /// the "scenario" place (the runner's scenario player); without one it stays empty.
    static bool installAll(Engine& engine, std::string& error, const Install& scenario = {});
};

} // namespace eng
