/*
 * Opens the store page and fills interface texts, doing nothing when the service, object or widget
 * is absent.
 */
#include "flow/StoreLink.h"

#include "platform/core/Engine.h"
#include "platform/services/IApplication.h"
#include "platform/ui/Text.h"

void OpenStorePage(eng::Engine& engine) {
    if (auto* app = engine.service<eng::IApplication>())
        app->openUrl("market://details?id=" + app->storeIdentifier());
}

void SetText(eng::Engine& engine, const char* object, const std::string& text) {
    // Inactive objects count too, so a hidden panel can be filled before it shows.
    eng::GameObject* o = engine.scene().findIncludingInactive(object);
    if (!o) return;
    if (auto* widget = o->getComponent<eng::ui::Text>()) widget->text = text;
}
