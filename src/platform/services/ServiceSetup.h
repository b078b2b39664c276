#pragma once

namespace eng {

class Engine;

/// Adds the game's services to an engine, set up from its configuration: the application
/// (IApplication), the preferences (IPreferences, "preferences.json" in the data folder), the
/// save store (ISaveStore) and the simulated adverts (IAdverts, mode from `adsMode`) with the
/// clock that runs them, and the log of what the game asked of them (RequestLog). Headless runs
/// note links and quits in that log without opening or quitting.
void installServices(Engine& engine);

} // namespace eng
