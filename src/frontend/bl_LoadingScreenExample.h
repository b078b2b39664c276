#pragma once

#include <string>

#include "platform/core/Component.h"

/// The first scene's script: starts the ads service (with the player's stored privacy answer),
/// writes the save file and opens the next scene through the scene's loading screen. The save
/// script of the same scene loads the file when it wakes, before this first write.
class bl_LoadingScreenExample : public eng::Component {
public:
    std::string SceneName = "LoadExample";
    bool loaded = false;

    /// Writes the save file and, when `SceneName` is not empty, opens it.
    void LoadScene();

    void start() override;
    void update() override;

private:
    void open();
};
