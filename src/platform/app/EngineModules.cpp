/*
 * Builds an engine by walking one constant table of named install steps, which also supplies the
 * list of names, so the two cannot disagree. The steps share a Setup that lives for a single
 * installAll call. Through it the window step hands the renderer to later steps: input borrows the
 * pointer and the last step takes ownership, so window must come before both and render after
 * input.
 */
#include "platform/app/EngineModules.h"

#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/app/WindowedSubsystems.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/ServiceSetup.h"
#include "platform/ui/CanvasSystem.h"

namespace eng {

namespace {

// Holds references to the caller's engine and scenario, so it must not outlive the installAll call
// that made it.
struct Setup {
    Engine& engine;
    const EngineModules::Install& scenario;
    std::unique_ptr<RenderSystem> render;  // opened with the window, added last so that it draws last
};

// A plain function pointer is enough because the table's lambdas capture nothing; all they need
// comes through Setup.
struct Module {
    std::string_view name;
    bool (*install)(Setup&, std::string& error);
};

// The frame order: see EngineModules.h.
constexpr Module kModules[] = {
    {"services", [](Setup& s, std::string&) { installServices(s.engine); return true; }},
    {"window", [](Setup& s, std::string& error) { return openWindow(s.engine, s.render, error); }},
    {"input", [](Setup& s, std::string&) { installInput(s.engine, s.render.get()); return true; }},
    {"scenario", [](Setup& s, std::string& error) { return !s.scenario || s.scenario(s.engine, error); }},
    {"picking", [](Setup& s, std::string&) { installPicking(s.engine); return true; }},
    {"physics", [](Setup& s, std::string&) { installPhysics(s.engine); return true; }},
    {"navigation", [](Setup& s, std::string&) { installNavigation(s.engine); return true; }},
    {"animation", [](Setup& s, std::string&) { installAnimation(s.engine); return true; }},
    {"interface", [](Setup& s, std::string&) { ui::installInterface(s.engine); return true; }},
    {"audio", [](Setup& s, std::string&) { installAudio(s.engine); return true; }},
    {"render", [](Setup& s, std::string&) { installRenderer(s.engine, std::move(s.render)); return true; }},
};

} // namespace

std::vector<std::string_view> EngineModules::frameOrder() {
    std::vector<std::string_view> names;
    for (const Module& m : kModules) names.push_back(m.name);
    return names;
}

// On a failure the parts already installed stay in the engine, as nothing here takes them out
// again.
bool EngineModules::installAll(Engine& engine, std::string& error, const Install& scenario) {
    Setup setup{engine, scenario, nullptr};
    for (const Module& m : kModules) {
        if (!m.install(setup, error)) {
            // A step's own reason is kept; the general one is filled in only when the step left
            // `error` empty, so a caller passing an empty string always gets a reason.
            if (error.empty()) error = std::string(m.name) + " could not be set up";
            return false;
        }
    }
    return true;
}

} // namespace eng
