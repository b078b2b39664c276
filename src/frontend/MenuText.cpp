/*
 * Fills a text widget once, at its start: the menus' own labels come first, then the game's text
 * table. A key found in neither is logged with the object's path, and the text stays as it was.
 */
#include "frontend/MenuText.h"

#include "frontend/MenuLabels.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobalText.h"

void MenuText::start() {
    auto* label = gameObject().getComponent<eng::ui::Text>();
    if (!label) return;
    if (MenuLabels::Has(key)) {
        label->text = MenuLabels::Get(key, VariblesGlobalText::ChosenLanguage(engine()));
        return;
    }
    // The table is read as it stands now, so a later change of language does not reach this label.
    const nlohmann::json texts = eng::StaticRegistry::instance().dump("texts");
    if (texts.contains(key) && texts[key].is_string())
        label->text = texts[key].get<std::string>();
    else
        eng::Log::warning("menu label '" + gameObject().path() + "': no text '" + key + "'");
}

ENG_REGISTER_COMPONENT(MenuText, eng::field("key", &MenuText::key))
