#include "flow/GameLoad.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "player/CanvasCopy.h"
#include "state/VariblesGlobal.h"

namespace {

// Each group holds the places where one item may lie; the scene start keeps one at random.
const char* const PlacementGroups[] = {"GreenKey", "RedKey", "SpawnScrewdriver", "Kusachki", "SpawnWheel"};

constexpr float FirstBark = 15.0f;
constexpr float SecondBark = 38.0f;
constexpr float BarkCycle = 50.0f;

} // namespace

void GameLoad::awake() {
    // A chapter begins alive, also when it was reloaded after the time ran out. Scripts that
    // open a chapter with the overlay on (the opening walk) set it again in their own start.
    VariblesGlobal::tCanvasBlood = 0;
}

void GameLoad::start() {
    ResetGameState();
    StateSoundDog = 0;
    TimeAll = 0.0f;
    sceneName = engine().scene().name();
    VariblesGlobal::ShowADinter = true;

    if (sceneName == "game2") {
        if (eng::GameObject* meat = engine().find("gm_meat")) VariblesGlobal::game2_meatCoor = meat->transform().position();
    } else if (eng::GameObject* block = engine().find("PanelBlock")) {
        engine().destroy(*block);
    }

    // Makes the player's view the camera switched on last, so it draws.
    if (eng::GameObject* view = engine().find("CameraFPS"))
        if (auto* camera = view->getComponent<eng::Camera>()) {
            camera->setEnabled(false);
            camera->setEnabled(true);
        }

    VariblesGlobal::CODEnumberGenerate = std::to_string(RandomNumber(1001, 9999));
    PlaceRandomGroups();
    ShowModeBadge();
}

void GameLoad::ResetGameState() {
    VariblesGlobal::PlayerHide = 0;
    VariblesGlobal::Death = 0;
    VariblesGlobal::Ammo = 0;
    VariblesGlobal::BankaEnergy = 0;
    VariblesGlobal::EnergySpeed = 0.0f;
    VariblesGlobal::game2_OpenDoor = 0;
    VariblesGlobal::game2_PosGrandPA = 0;
    VariblesGlobal::Wrench = 0;
    VariblesGlobal::Wrench2 = 0;
    VariblesGlobal::Wrench3 = 0;
    VariblesGlobal::Wrench4 = 0;
    VariblesGlobal::carKluch = 0;
    VariblesGlobal::game2_Gvozdi = 0;
    VariblesGlobal::carKoleso = 0;
    VariblesGlobal::carBenzin = 0;
    VariblesGlobal::PauseGame = false;
    VariblesGlobal::SelectObject = "";
    VariblesGlobal::SelectObjectOld = "";
}

int GameLoad::RandomNumber(int min, int max) {
    // Seeded runs (scenarios, tests) replay the same code; otherwise the clock seeds it.
    eng::Random generator = engine().config().seed ? engine().random().split() : eng::Random::fromClock();
    return generator.range(min, max);
}

void GameLoad::PlaceRandomGroups() {
    for (const char* tag : PlacementGroups) {
        respawns = engine().findAllWithTag(tag);
        if (respawns.empty()) continue;
        SelectSpawn = engine().random().range(0, static_cast<int>(respawns.size()));
        for (std::size_t i = 0; i < respawns.size(); ++i)
            if (static_cast<int>(i) != SelectSpawn) engine().destroy(*respawns[i]);
    }
    respawns.clear();
}

void GameLoad::ShowModeBadge() {
    switch (VariblesGlobal::GameMode) {
    case 0:
        CanvasCopy::Create(engine(), "UI/icoGhost", "icoGhost");
        break;
    case 2:
        CanvasCopy::Create(engine(), "UI/icoDevil", "icoDevil");
        VariblesGlobal::SpeedKick = 750.0f;
        break;
    case 3:
        CanvasCopy::Create(engine(), "UI/IcoChick", "IcoChick");
        VariblesGlobal::SpeedKick = 250.0f;
        break;
    default:
        break;
    }
}

void GameLoad::update() {
    TimeAll += engine().time().deltaTime;
    if (sceneName == "game2") DogVoice();
    if (TimeAll > BarkCycle) {
        StateSoundDog = 0;
        TimeAll = 0.0f;
    }
}

void GameLoad::DogVoice() {
    bool bark = (TimeAll > FirstBark && StateSoundDog == 0) || (TimeAll > SecondBark && StateSoundDog == 1);
    if (!bark) return;
    StateSoundDog += 1;
    if (eng::GameObject* dog = engine().find("DogGrandPa"))
        engine().instantiate("sound/soundDogVoice", dog->transform().position(), glm::quat(1, 0, 0, 0));
}

ENG_REGISTER_COMPONENT(GameLoad)
