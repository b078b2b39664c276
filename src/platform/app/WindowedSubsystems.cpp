/*
 * Puts the window, input, picking and drawing parts into an engine. The steps share the
 * `VirtualInput` service and the renderer: opening creates both, input and picking use the
 * service, and the renderer is handed to the engine last. A headless engine takes the same path
 * with a null renderer, which each step accepts.
 */
#include "platform/app/WindowedSubsystems.h"

#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerPicker.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Window.h"

namespace eng {

bool openWindow(Engine& engine, std::unique_ptr<RenderSystem>& render, std::string& error) {
    // A service that is already there is kept and just gets the new screen size. This comes before
    // the headless return because such runs need the service as well.
    VirtualInput* input = engine.service<VirtualInput>();
    if (!input) input = &engine.addService<VirtualInput>(std::make_unique<VirtualInput>());
    input->screenSize = glm::vec2(engine.config().width, engine.config().height);
    if (engine.config().headless) return true;

    Window::Options options;
    options.title = "House Escape";
    options.width = engine.config().width;
    options.height = engine.config().height;
    std::unique_ptr<Window> opened = Window::open(options, error);
    if (!opened) return false;
    render = RenderSystem::create(engine, std::move(opened), error);
    // On failure the window has already been moved away, and `render` is left null.
    return render != nullptr;
}

// Needs `openWindow` first, since the service is used without a check. `render` may be null; the
// input system then gets no window.
void installInput(Engine& engine, RenderSystem* render) {
    engine.addSubsystem(
        std::make_unique<InputSystem>(*engine.service<VirtualInput>(), render ? &render->window() : nullptr));
}

void installPicking(Engine& engine) {
    engine.addSubsystem(std::make_unique<PointerPicker>(
        *engine.service<VirtualInput>(), [&engine](const ViewRay& ray) -> GameObject* {
            // Physics is looked up at each pick, so it may be added after the picker. Without it,
            // or when the ray hits nothing, the pick finds no object.
            PhysicsSystem* physics = engine.subsystem<PhysicsSystem>();
            if (!physics) return nullptr;
            std::optional<RaycastHit> hit = physics->raycast(ray.origin, ray.direction);
            return hit ? hit->object : nullptr;
        }));
}

// Takes over the renderer. With none, as in headless runs, there is no screen capture service
// either.
void installRenderer(Engine& engine, std::unique_ptr<RenderSystem> render) {
    if (!render) return;
    // The pointer is empty after this move, so the rest works through the returned reference.
    RenderSystem& system = engine.addSubsystem(std::move(render));
    // Looked up when the view is drawn: engines put together by hand may add them later.
    system.addDebugSource([&engine](std::vector<DebugLine>& out) {
        if (auto* physics = engine.subsystem<PhysicsSystem>()) physics->debugLines(out);
    });
    system.addDebugSource([&engine](std::vector<DebugLine>& out) {
        if (auto* nav = engine.subsystem<NavigationSystem>()) nav->debugLines(out);
    });
    engine.addService<IScreenCapture>(std::make_unique<ScreenCapture>(system));
}

bool installWindowedSubsystems(Engine& engine, std::string& error) {
    std::unique_ptr<RenderSystem> render;
    if (!openWindow(engine, render, error)) return false;
    // The raw pointer must be taken before `installRenderer` moves the renderer away. The move
    // changes the owner and not the address, so the window given to the input system stays valid.
    installInput(engine, render.get());
    installPicking(engine);
    installRenderer(engine, std::move(render));
    return true;
}

} // namespace eng
