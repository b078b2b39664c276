#pragma once

#include <functional>
#include <string>

namespace eng {

class Engine;

/// The platform's parts (services, physics, navigation, widgets, audio, rendering ...) register
/// here how they install themselves into an engine, so that the runner, the tests and the
/// benchmarks can build a whole engine without knowing each part.
class EngineModules {
public:
    /// Installs one part; returns false with a reason when it cannot (no display ...).
    using Install = std::function<bool(Engine&, std::string& error)>;

    /// Adds a part; parts install in increasing order.
    static void add(int order, std::string name, Install install);
    /// Installs every registered part in order; stops at the first that fails.
    static bool installAll(Engine& engine, std::string& error);
};

/// Registers a module at program start: ENG_REGISTER_MODULE(physics, 10, [](Engine& e, std::string&) { ... })
struct EngineModuleRegistrar {
    EngineModuleRegistrar(int order, const char* name, EngineModules::Install install) {
        EngineModules::add(order, name, std::move(install));
    }
};

} // namespace eng

#define ENG_REGISTER_MODULE(id, order, ...) \
    namespace {                             \
    const ::eng::EngineModuleRegistrar engineModule_##id(order, #id, __VA_ARGS__); \
    }
