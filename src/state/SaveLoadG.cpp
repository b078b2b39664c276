#include "state/SaveLoadG.h"

#include <utility>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/ISaveStore.h"
#include "platform/services/NumberText.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

namespace {

eng::ISaveStore* engineStore() {
    return eng::Engine::hasCurrent() ? eng::Engine::current().service<eng::ISaveStore>() : nullptr;
}

const std::pair<const char*, int*> kWholeNumbers[] = {
    {"Level", &VariblesGlobal::Level},
    {"Achievement1", &VariblesGlobal::Achievement1},
    {"Achievement2", &VariblesGlobal::Achievement2},
    {"Achievement3", &VariblesGlobal::Achievement3},
    {"Achievement4", &VariblesGlobal::Achievement4},
};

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
    for (const auto& [key, value] : kWholeNumbers) writer->writeInt(key, *value);
    writer->commit();
}

void SaveLoadG::LoadData(eng::ISaveStore& store) {
    auto reader = store.openReader(kRoot);
    if (!reader) return;
    auto sensitivity = reader->read("Sensitivity");
    auto sensitivityValue = sensitivity ? eng::NumberText::toFloat(*sensitivity) : std::nullopt;
    if (!sensitivityValue) return;
    VariblesGlobal::Sensitivity = *sensitivityValue;
    for (const auto& [key, target] : kWholeNumbers) {
        auto text = reader->read(key);
        auto value = text ? eng::NumberText::toInt(*text) : std::nullopt;
        if (!value) return;
        *target = *value;
    }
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
