/*
 * Keeps the privacy answer the same in the global flag, the preferences and the ads service.
 * Restore and Record set the flag before they call tellAdverts, which reads nothing else.
 */
#include "frontend/Consent.h"

#include "platform/core/Engine.h"
#include "platform/services/IAdverts.h"
#include "platform/services/IPreferences.h"
#include "state/VariblesGlobal.h"

namespace {
void tellAdverts(eng::Engine& engine) {
    if (auto* ads = engine.service<eng::IAdverts>()) ads->setPersonalised(VariblesGlobal::AdmobNPA == 0);
}
} // namespace

void Consent::Restore(eng::Engine& engine) {
    auto* prefs = engine.service<eng::IPreferences>();
    // A stored 2 would become 0, as only 1 counts as a refusal; without a key the flag keeps its
    // value.
    if (prefs && prefs->hasKey(kKey)) VariblesGlobal::AdmobNPA = prefs->getInt(kKey, 0) == 1 ? 1 : 0;
    tellAdverts(engine);
}

void Consent::Record(eng::Engine& engine, int admobNPA) {
    VariblesGlobal::AdmobNPA = admobNPA;
    if (auto* prefs = engine.service<eng::IPreferences>()) {
        prefs->setInt(kKey, admobNPA);
        prefs->flush();
    }
    tellAdverts(engine);
}

bool Consent::Answered(eng::Engine& engine) {
    auto* prefs = engine.service<eng::IPreferences>();
    return prefs && prefs->hasKey(kKey);
}
