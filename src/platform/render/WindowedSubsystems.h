#pragma once

#include <string>

namespace eng {

class Engine;

/// Sets up the seeing and touching parts of an engine. Every run gets the `VirtualInput`
/// service, an `InputSystem` that starts its frames and a `PointerPicker` for taps on the world.
/// Windowed runs (`EngineConfig::headless` false) also get the window, the `RenderSystem` with
/// `InputSystem` reading SDL, and the `IScreenCapture` service. Returns false with "no display"
/// (and SDL's reason) when no window can be opened. Installed by the engine modules at order 5.
bool installWindowedSubsystems(Engine& engine, std::string& error);

} // namespace eng
