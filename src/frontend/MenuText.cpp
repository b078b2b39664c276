#include "frontend/MenuText.h"

#include "frontend/MenuLabels.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/IApplication.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"

std::string MenuText::Language(eng::Engine& engine) {
    if (!VariblesGlobal::SelectLanguage.empty()) return VariblesGlobal::SelectLanguage;
    auto* app = engine.service<eng::IApplication>();
    return app ? app->systemLanguage() : std::string();
}

void MenuText::start() {
    auto* label = gameObject().getComponent<eng::ui::Text>();
    if (!label) return;
    if (MenuLabels::Has(key)) {
        label->text = MenuLabels::Get(key, Language(engine()));
        return;
    }
    const nlohmann::json texts = eng::StaticRegistry::instance().dump("texts");
    if (texts.contains(key) && texts[key].is_string())
        label->text = texts[key].get<std::string>();
    else
        eng::Log::warning("menu label '" + gameObject().path() + "': no text '" + key + "'");
}

ENG_REGISTER_COMPONENT(MenuText, eng::field("key", &MenuText::key))
