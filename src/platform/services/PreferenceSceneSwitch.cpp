/*
 * Compares a stored preference with a wanted value as the component awakes, and loads the named
 * scene on a match.
 */
#include "platform/services/PreferenceSceneSwitch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IPreferences.h"

namespace eng {

void PreferenceSceneSwitch::awake() {
    auto* prefs = engine().service<IPreferences>();
    // The fallback value - 1 differs from value, so a defaulted result does not count as a match.
    if (prefs && prefs->hasKey(key) && prefs->getInt(key, value - 1) == value && !sceneName.empty())
        engine().loadScene(sceneName);
}

ENG_REGISTER_COMPONENT(PreferenceSceneSwitch, field("key", &PreferenceSceneSwitch::key),
                       field("value", &PreferenceSceneSwitch::value),
                       field("sceneName", &PreferenceSceneSwitch::sceneName))

} // namespace eng
