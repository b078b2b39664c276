#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

/// The start of a chapter scene: puts the per-game state back, draws the door code, keeps one
/// of each group of randomly placed items, and shows the badge of the game mode. In chapter two
/// it also lets the dog be heard in the distance now and then.
class GameLoad : public eng::Component {
public:
    std::vector<eng::GameObject*> respawns;
    int SelectSpawn = 0;
    std::string sceneName;
    int StateSoundDog = 0;
    float TimeAll = 0.0f;

    void awake() override;
    void start() override;
    void update() override;

    /// A whole number from min (included) to max (excluded), from a generator made for this call.
    int RandomNumber(int min, int max);

private:
    void ResetGameState();
    void PlaceRandomGroups();
    void ShowModeBadge();
    void DogVoice();
};
