#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

/// The game state every script shares. Its statics live for the whole run and survive scene
/// loads; `eng::StaticRegistry::instance().resetAll()` puts them back to their program-start
/// values (for tests). Scenes may carry it, but an instance holds nothing.
class VariblesGlobal : public eng::Component {
public:
    static bool MouseLookControll;
    static float Sensitivity;  // look sensitivity factor; saved
    static float SpeedKick;
    static int GameMode;  // 0 Ghost, 1 Classic, 2 Heavy, 3 Easy
    static int Level;  // highest chapter finished; saved
    static int MainMenuLoadCols;
    static std::string SelectLanguage;  // language chosen in the menu; "" follows the system
    static int ActionDropDown;  // hand command: 0 none, 1 drop the held item, 2 the item changed
    static int Ammo;
    static float bankaEnergyTime;
    static int BankaEnergy;
    static float EnergySpeed;
    static float BankaEnergyTime;
    static std::string CODEnumber;
    static std::string CODEnumberGenerate;
    static std::string CODEnumberGenerateOpen;  // "CLOSE" until the code is typed, then "OPEN"
    static std::string SelectObject;  // item in the hand, "" for none
    static std::string SelectObjectOld;
    static int Wrench;
    static int Wrench2;
    static int Wrench3;
    static int Wrench4;
    static int Camera01;
    static std::string infoboxText;  // what the next info box shows
    static int tCanvasBlood;  // 1 while the player is being killed
    static int tCanvasUpDown;
    static int PlayerHide;  // 1 while hidden or being caught: no pursuer sees the player
    static int PaSee;
    static int MaSee;
    static int DogSee;
    static int PartPistol;
    static int Death;
    static bool PositionUP;
    static int carKoleso;
    static int carBenzin;
    static int carKluch;
    static int game2_Gvozdi;
    static bool PauseGame;
    static std::string ADapp;
    static std::string ADbanner;
    static std::string ADinter;
    static std::string ADrewad;
    static int AdmobNPA;
    static bool ShowADinter;
    static bool ShowADinterClosed;
    static bool ShowADrewadClosed;
    static bool PresentWaitADrewad;
    static bool ShowADrewad;
    static std::string LoadScene;
    static bool LoadSceneBool;
    static int ADcounter;
    static int ADrewadShowed;
    static int game2_OpenDoor;
    static int game2_PosGrandPA;
    static int game2_Final;
    static glm::vec3 game2_meatCoor;
    static int BadEndDog1;
    static int BadEndNumber;
    static int Achievement1;  // achievements 1 to 4: car, bridge, boat, radio; saved
    static int Achievement2;
    static int Achievement3;
    static int Achievement4;
};
