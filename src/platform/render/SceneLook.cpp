/*
 * Builds an Environment from a scene's JSON settings, starting from the defaults and replacing
 * each value that reads without error.
 */
#include "platform/render/SceneLook.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace eng {

namespace {

// Reads into a copy, so a value that fails halfway leaves `out` untouched. A missing key is no
// error and logs nothing.
template <class T>
void readKey(const nlohmann::json& object, const char* key, T& out, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    T value = out;
    std::string error = detail::readValue(*it, value);
    if (error.empty())
        out = value;
    else
        Log::error(where + ": setting '" + key + "': " + error);
}

} // namespace

Environment SceneLook::read(const nlohmann::json& settings, const std::string& sceneName) {
    Environment env;
    if (!settings.is_object()) return env;
    const std::string where = "scene " + sceneName;
    readKey(settings, "ambient", env.ambient, where);
    readKey(settings, "background", env.background, where);
    auto fog = settings.find("fog");
    if (fog != settings.end()) {
        if (!fog->is_object()) {
            Log::error(where + ": setting 'fog': expected {\"color\": [r,g,b], \"start\": s, \"end\": e}");
            // The ambient light and background read above are still returned.
            return env;
        }
        // Switched on before the keys are read: an empty object, or one with a bad key, still
        // gives fog with defaults.
        env.fog.enabled = true;
        readKey(*fog, "color", env.fog.color, where + " fog");
        readKey(*fog, "start", env.fog.start, where + " fog");
        readKey(*fog, "end", env.fog.end, where + " fog");
    }
    return env;
}

} // namespace eng
