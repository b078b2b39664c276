/*
 * Copies progress and the look sensitivity between `VariblesGlobal` and the save named by `kRoot`.
 * `awake` loads an existing save or writes the current values as the first one; the overloads
 * without a parameter use the running engine's store and do nothing if there is none. One table of
 * whole numbers drives both saving and loading, so a row added there is handled in both
 * directions. A complete load ends with a save, which puts corrected values into the store.
 */
#include "state/SaveLoadG.h"

#include <algorithm>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ISaveStore.h"
#include "platform/services/NumberText.h"
#include "platform/ui/ActionRegistry.h"
#include "state/SensitivityStep.h"
#include "state/VariblesGlobal.h"

namespace {

eng::ISaveStore* engineStore() {
    // `hasCurrent` is asked first, so that a call made while no engine exists gives null and does
    // not reach for one.
    return eng::Engine::hasCurrent() ? eng::Engine::current().service<eng::ISaveStore>() : nullptr;
}

// One saved integer: its key, the shared static it is copied from and to, and the inclusive
// bounds, which are applied on loading but not on saving.
struct WholeNumber {
    const char* key;
    int* target;
    int lowest;
    int highest;
};

// Level: the highest chapter finished; an achievement: 1 once earned.
const WholeNumber kWholeNumbers[] = {
    {"Level", &VariblesGlobal::Level, 0, 3},
    {"Achievement1", &VariblesGlobal::Achievement1, 0, 1},
    {"Achievement2", &VariblesGlobal::Achievement2, 0, 1},
    {"Achievement3", &VariblesGlobal::Achievement3, 0, 1},
    {"Achievement4", &VariblesGlobal::Achievement4, 0, 1},
};

// Clamps a loaded value and logs a warning only if that changed it: a `Level` of 7 is taken as 3.
template <class T>
T withinRange(const char* key, T value, T lowest, T highest) {
    const T kept = std::clamp(value, lowest, highest);
    if (kept != value) {
        // Appended rather than chained with '+': GCC 12 warns falsely on the chained temporaries.
        std::string text = "save file '";
        text.append(SaveLoadG::kRoot).append("': \"").append(key).append("\" ");
        text.append(eng::NumberText::fromDouble(static_cast<double>(value))).append(" is outside ");
        text.append(eng::NumberText::fromDouble(static_cast<double>(lowest))).append(" to ");
        text.append(eng::NumberText::fromDouble(static_cast<double>(highest))).append(": taken as ");
        text.append(eng::NumberText::fromDouble(static_cast<double>(kept)));
        eng::Log::warning(text);
    }
    return kept;
}

} // namespace

void SaveLoadG::SaveData() {
    if (auto* store = engineStore()) SaveData(*store);
}

void SaveLoadG::LoadData() {
    if (auto* store = engineStore()) LoadData(*store);
}

void SaveLoadG::SaveData(eng::ISaveStore& store) {
    auto writer = store.openWriter(kRoot);
    if (!writer) return;
    writer->writeFloat("Sensitivity", VariblesGlobal::Sensitivity);
    for (const WholeNumber& n : kWholeNumbers) writer->writeInt(n.key, *n.target);
    // Comes last, once every value has been handed to the writer.
    writer->commit();
}

void SaveLoadG::LoadData(eng::ISaveStore& store) {
    auto reader = store.openReader(kRoot);
    if (!reader) return;
    auto sensitivity = reader->read("Sensitivity");
    auto sensitivityValue = sensitivity ? eng::NumberText::toFloat(*sensitivity) : std::nullopt;
    // Nothing has been assigned yet, so a missing or unreadable sensitivity leaves all the shared
    // values as they were.
    if (!sensitivityValue) return;
    VariblesGlobal::Sensitivity =
        withinRange("Sensitivity", *sensitivityValue, SensitivityStep::kFloor, SensitivityStep::kCeiling);
    for (const WholeNumber& n : kWholeNumbers) {
        auto text = reader->read(n.key);
        auto value = text ? eng::NumberText::toInt(*text) : std::nullopt;
        // The first missing or unreadable number ends the load without the save below. If
        // "Achievement2" is missing, `Level` and `Achievement1` are already loaded, while
        // `Achievement2` to `Achievement4` keep their present values.
        if (!value) return;
        *n.target = withinRange(n.key, *value, n.lowest, n.highest);
    }
    // Runs after each complete load, whether or not a value was corrected.
    SaveData(store);
}

void SaveLoadG::LoadOrCreate(eng::ISaveStore& store) {
    if (store.exists(kRoot))
        LoadData(store);
    else
        SaveData(store);
}

void SaveLoadG::awake() {
    if (auto* store = engine().service<eng::ISaveStore>()) LoadOrCreate(*store);
}

ENG_REGISTER_COMPONENT(SaveLoadG)

// Scenes bind the save to buttons and loads ({"target": "SaveLoadG", "call": "SaveData"}).
namespace {
// The initialiser runs at program start only for its side effect of adding the actions. Both
// methods are overloaded, so the lambdas pick the versions without a parameter; the component they
// are given is ignored because the methods are static.
const bool saveActions = [] {
    auto& actions = eng::ui::ActionRegistry::instance();
    actions.add("SaveLoadG", "SaveData", [](eng::Component&, const nlohmann::json&) {
        SaveLoadG::SaveData();
        return std::string();
    });
    actions.add("SaveLoadG", "LoadData", [](eng::Component&, const nlohmann::json&) {
        SaveLoadG::LoadData();
        return std::string();
    });
    return true;
}();
} // namespace
