#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PersistentCalls.h"

namespace eng {

class GameObject;
namespace ui {
class Button;
}

/// Loads a scene behind a loading screen: the object `loadingScreen` (a panel over the whole
/// screen) is shown, and the scene follows at the end of the frame.
///
/// Its own load button (`loadButton`, or the operation `LoadLevel`) loads `sceneName` when
/// `loadByName` is set and the name is not empty (an empty name does nothing), otherwise the
/// scene of build index `sceneIndex`; then it runs the scene's `onLoad` bindings.
class LoadingScreen : public Component {
public:
    std::string sceneName;
    int sceneIndex = 0;
    bool loadByName = true;
    ui::Button* loadButton = nullptr;
    GameObject* loadingScreen = nullptr;
    ui::PersistentCalls onLoad;

    /// Opens a scene by name behind the loading screen.
    void LoadScene(const std::string& name);
    /// Opens the scene of a build index behind the loading screen.
    void LoadSceneIndex(int index);
    /// What the load button does.
    void LoadLevel();

    void start() override;

private:
    void showScreen();
};

} // namespace eng
