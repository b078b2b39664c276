#include "platform/render/WindowedSubsystems.h"

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerPicker.h"
#include "platform/input/VirtualInput.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Window.h"

namespace eng {

namespace {

/// Taps meet what the physics has: the first solid collider on the ray.
PointerPicker::Raycast physicsRay(Engine& engine) {
    return [&engine](const ViewRay& ray) -> GameObject* {
        PhysicsSystem* physics = engine.subsystem<PhysicsSystem>();
        if (!physics) return nullptr;
        std::optional<RaycastHit> hit = physics->raycast(ray.origin, ray.direction);
        return hit ? hit->object : nullptr;
    };
}

} // namespace

bool installWindowedSubsystems(Engine& engine, std::string& error) {
    VirtualInput* input = engine.service<VirtualInput>();
    if (!input) input = &engine.addService<VirtualInput>(std::make_unique<VirtualInput>());
    input->screenSize = glm::vec2(engine.config().width, engine.config().height);

    Window* window = nullptr;
    std::unique_ptr<RenderSystem> render;
    if (!engine.config().headless) {
        Window::Options options;
        options.title = "House Escape";
        options.width = engine.config().width;
        options.height = engine.config().height;
        std::unique_ptr<Window> opened = Window::open(options, error);
        if (!opened) return false;
        window = opened.get();
        render = RenderSystem::create(engine, std::move(opened), error);
        if (!render) return false;
    }
    engine.addSubsystem(std::make_unique<InputSystem>(*input, window));
    engine.addSubsystem(std::make_unique<PointerPicker>(*input, physicsRay(engine)));
    if (render) {
        RenderSystem& system = engine.addSubsystem(std::move(render));
        // Physics and navigation are set up after us: look them up when the view is drawn.
        system.addDebugSource([&engine](std::vector<DebugLine>& out) {
            if (auto* physics = engine.subsystem<PhysicsSystem>()) physics->debugLines(out);
        });
        system.addDebugSource([&engine](std::vector<DebugLine>& out) {
            if (auto* nav = engine.subsystem<NavigationSystem>()) nav->debugLines(out);
        });
        engine.addService<IScreenCapture>(std::make_unique<ScreenCapture>(system));
    }
    return true;
}

} // namespace eng

// Early, so that the interface and the scenario runner find the input service and a frame begun.
ENG_REGISTER_MODULE(render, 5, eng::installWindowedSubsystems)
