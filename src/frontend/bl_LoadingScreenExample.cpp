/*
 * Sets up the first scene and moves on to the next. start() initializes the adverts, restores the
 * stored privacy answer, saves and opens the scene, in that order. After that, update() waits for
 * the space key, which opens the scene by the same route.
 */
#include "frontend/bl_LoadingScreenExample.h"

#include "frontend/Consent.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/ActionRegistry.h"
#include "state/SaveLoadG.h"

void bl_LoadingScreenExample::start() {
    if (auto* ads = engine().service<eng::IAdverts>()) ads->initialize();
    Consent::Restore(engine());
    LoadScene();
}

void bl_LoadingScreenExample::open() {
    // A loading screen on this object is preferred; without one, the engine loads the scene
    // directly.
    if (auto* screen = gameObject().getComponent<eng::LoadingScreen>())
        screen->LoadScene(SceneName);
    else
        engine().loadScene(SceneName);
}

// The answer to the privacy question is kept: it is not set back to yes here.
void bl_LoadingScreenExample::LoadScene() {
    SaveLoadG::SaveData();
    if (!SceneName.empty()) open();
}

void bl_LoadingScreenExample::update() {
    // Only the key press sets loaded, not the opening from start(), so a single press is acted on.
    if (loaded) return;
    auto* input = engine().service<eng::VirtualInput>();
    if (input && (input->wasPressed("Space") || input->wasPressed("space"))) {
        open();
        loaded = true;
    }
}

ENG_REGISTER_COMPONENT(bl_LoadingScreenExample, eng::field("SceneName", &bl_LoadingScreenExample::SceneName),
                       eng::field("loaded", &bl_LoadingScreenExample::loaded))
ENG_REGISTER_ACTION(bl_LoadingScreenExample, LoadScene)
