/*
 * Switches to another scene from a button click or a registered action, showing an optional
 * loading object first. The button runs LoadLevel, which chooses between name and index and then
 * invokes onLoad; calling LoadScene or LoadSceneIndex directly does not invoke it.
 */
#include "platform/ui/LoadingScreen.h"

#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"

namespace eng {

void LoadingScreen::start() {
    if (!loadButton) return;
    WeakObject self(&gameObject());
    // The listener captures a plain this, so it checks the weak reference first: a click after
    // this object is gone does nothing.
    loadButton->onClick.addListener([this, self] {
        if (self) LoadLevel();
    });
}

void LoadingScreen::showScreen() {
    if (loadingScreen) loadingScreen->setActive(true);
}

void LoadingScreen::LoadScene(const std::string& name) {
    showScreen();
    engine().loadScene(name);
}

void LoadingScreen::LoadSceneIndex(int index) {
    showScreen();
    engine().loadScene(index);
}

void LoadingScreen::LoadLevel() {
    if (loadByName) {
        // An empty name ends the call before the loading object is shown or onLoad is invoked.
        if (sceneName.empty()) return;
        LoadScene(sceneName);
    } else {
        LoadSceneIndex(sceneIndex);
    }
    onLoad.invoke(gameObject().path());
}

ENG_REGISTER_COMPONENT(LoadingScreen, field("sceneName", &LoadingScreen::sceneName),
                       field("sceneIndex", &LoadingScreen::sceneIndex), field("loadByName", &LoadingScreen::loadByName),
                       componentField("loadButton", &LoadingScreen::loadButton),
                       field("loadingScreen", &LoadingScreen::loadingScreen),
                       ui::PersistentCalls::field("onLoad", &LoadingScreen::onLoad))
ENG_REGISTER_ACTION(LoadingScreen, LoadScene)
ENG_REGISTER_ACTION(LoadingScreen, LoadSceneIndex)
ENG_REGISTER_ACTION(LoadingScreen, LoadLevel)

} // namespace eng
