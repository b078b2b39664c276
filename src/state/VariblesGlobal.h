/*
 * Keeps the state that the game's scripts share in one list, from which declarations, definitions
 * and registry entries are generated. A row added here needs no second edit: the class below
 * declares it, and the source file that expands the same list defines and registers it. Scripts
 * read and write the statics directly, so a change is seen at the next read and nothing is
 * notified. The car shows the pattern: mounting a wheel raises `carKoleso` and empties
 * `SelectObject`. Since values outlive a scene, a script that needs a fresh count must zero it
 * itself.
 */
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "state/SharedStatic.h"

// The shared game state, each with its start value.
#define VARIBLES_GLOBAL_STATICS(X, Owner) \
    X(Owner, bool, MouseLookControll, true)                                                                   \
    X(Owner, float, Sensitivity, 0.4f) /* look sensitivity factor; saved */                                   \
    X(Owner, float, SpeedKick, 350.0f)                                                                        \
    X(Owner, int, GameMode, 1) /* 0 Ghost, 1 Classic, 2 Heavy, 3 Easy */                                      \
    X(Owner, int, Level, 0) /* highest chapter finished; saved */                                             \
    X(Owner, int, MainMenuLoadCols, 0)                                                                        \
    X(Owner, std::string, SelectLanguage, "") /* language chosen in the menu; "" follows the system */        \
    X(Owner, int, ActionDropDown, 0) /* hand command: 0 none, 1 drop the held item, 2 the item changed */     \
    X(Owner, int, Ammo, 0)                                                                                    \
    X(Owner, float, bankaEnergyTime, 0.0f)                                                                    \
    X(Owner, int, BankaEnergy, 0)                                                                             \
    X(Owner, float, EnergySpeed, 0.0f)                                                                        \
    X(Owner, float, BankaEnergyTime, 0.0f)                                                                    \
    X(Owner, std::string, CODEnumber, "")                                                                     \
    X(Owner, std::string, CODEnumberGenerate, "")                                                             \
    X(Owner, std::string, CODEnumberGenerateOpen, "CLOSE") /* "CLOSE" until the code is typed, then "OPEN" */ \
    X(Owner, std::string, SelectObject, "") /* item in the hand, "" for none */                               \
    X(Owner, std::string, SelectObjectOld, "")                                                                \
    X(Owner, int, Wrench, 0)                                                                                  \
    X(Owner, int, Wrench2, 0)                                                                                 \
    X(Owner, int, Wrench3, 0)                                                                                 \
    X(Owner, int, Wrench4, 0)                                                                                 \
    X(Owner, int, Camera01, 0)                                                                                \
    X(Owner, std::string, infoboxText, "Test") /* what the next info box shows */                             \
    X(Owner, int, tCanvasBlood, 0) /* 1 while the player is being killed */                                   \
    X(Owner, int, tCanvasUpDown, 0)                                                                           \
    X(Owner, int, PlayerHide, 0) /* 1 while hidden or being caught: no pursuer sees the player */             \
    X(Owner, int, PaSee, 0)                                                                                   \
    X(Owner, int, MaSee, 0)                                                                                   \
    X(Owner, int, DogSee, 0)                                                                                  \
    X(Owner, int, PartPistol, 0)                                                                              \
    X(Owner, int, Death, 0)                                                                                   \
    X(Owner, bool, PositionUP, false)                                                                         \
    X(Owner, int, carKoleso, 0)                                                                               \
    X(Owner, int, carBenzin, 0)                                                                               \
    X(Owner, int, carKluch, 0)                                                                                \
    X(Owner, int, game2_Gvozdi, 0)                                                                            \
    X(Owner, bool, PauseGame, false)                                                                          \
    X(Owner, std::string, ADapp, "")                                                                          \
    X(Owner, std::string, ADbanner, "")                                                                       \
    X(Owner, std::string, ADinter, "")                                                                        \
    X(Owner, std::string, ADrewad, "")                                                                        \
    X(Owner, int, AdmobNPA, 0)                                                                                \
    X(Owner, bool, ShowADinter, false)                                                                        \
    X(Owner, bool, ShowADinterClosed, false)                                                                  \
    X(Owner, bool, ShowADrewadClosed, false)                                                                  \
    X(Owner, bool, PresentWaitADrewad, false)                                                                 \
    X(Owner, bool, ShowADrewad, false)                                                                        \
    X(Owner, std::string, LoadScene, "")                                                                      \
    X(Owner, bool, LoadSceneBool, false)                                                                      \
    X(Owner, int, ADcounter, 0)                                                                               \
    X(Owner, int, ADrewadShowed, 0)                                                                           \
    X(Owner, int, game2_OpenDoor, 0)                                                                          \
    X(Owner, int, game2_PosGrandPA, 0)                                                                        \
    X(Owner, int, game2_Final, 0)                                                                             \
    X(Owner, glm::vec3, game2_meatCoor, glm::vec3(0.0f, 0.0f, 0.0f))                                          \
    X(Owner, int, BadEndDog1, 0)                                                                              \
    X(Owner, int, BadEndNumber, 0)                                                                            \
    X(Owner, int, Achievement1, 0) /* achievements 1 to 4: car, bridge, boat, radio; saved */                 \
    X(Owner, int, Achievement2, 0)                                                                            \
    X(Owner, int, Achievement3, 0)                                                                            \
    X(Owner, int, Achievement4, 0)

/// The game state every script shares. Its statics live for the whole run and survive scene
/// loads; `eng::StaticRegistry::instance().resetAll()` puts them back to their program-start
/// values (for tests). Scenes may carry it, but an instance holds nothing.
class VariblesGlobal : public eng::Component {
public:
    // Expands each row to a declaration only: `X(Owner, int, Ammo, 0)` becomes `static int Ammo;`,
    // and the start value waits for the source file's `int VariblesGlobal::Ammo{0};`. Those braces
    // refuse a narrowing start, such as 0.5 for an int. A type or start value may hold no comma
    // outside parentheses, or the preprocessor splits the row into too many arguments;
    // `glm::vec3(0.0f, 0.0f, 0.0f)` passes because its commas are enclosed. A // comment in a row
    // would swallow the rows after it, since continued lines are joined before comments are
    // removed. `bankaEnergyTime` and `BankaEnergyTime` are separate values.
    SHARED_STATICS_DECLARE(VARIBLES_GLOBAL_STATICS)
};
