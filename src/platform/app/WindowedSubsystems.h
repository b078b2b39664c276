#pragma once

#include <memory>
#include <string>

namespace eng {

class Engine;
class RenderSystem;

// The seeing and touching parts of an engine. Every run gets the `VirtualInput` service, an
// `InputSystem` that starts its frames and a `PointerPicker` for taps on the world. Windowed
// runs (`EngineConfig::headless` false) also get the window, the `RenderSystem` with
// `InputSystem` reading SDL, and the `IScreenCapture` service. `EngineModules` installs the
// pieces at their places in the frame order.

/// Gives the engine the `VirtualInput` service and, in windowed runs, opens the window and its
/// renderer (not yet added: see `installRenderer`). False with "no display" (and SDL's reason)
/// when no window can be opened.
bool openWindow(Engine& engine, std::unique_ptr<RenderSystem>& render, std::string& error);
/// The input system: it begins every frame, reading the window's devices when there is one.
void installInput(Engine& engine, RenderSystem* render);
/// Taps meet what the physics has: the first solid collider on the ray.
void installPicking(Engine& engine);
/// Adds the renderer (if any) with the debug views of physics and navigation, and the screen
/// capture service.
void installRenderer(Engine& engine, std::unique_ptr<RenderSystem> render);
/// All of the above at once, for engines put together by hand.
bool installWindowedSubsystems(Engine& engine, std::string& error);

} // namespace eng
