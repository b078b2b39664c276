#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class TimerManager;
struct HandItem;

/// The hand, which holds at most one item. It never decides what the player takes: the pick-ups
/// write the item's name into `VariblesGlobal::SelectObject`, the drop icon and the pursuers
/// empty it. Each frame the hand compares that name with the one it acted on last; on a change
/// it puts the previous item back into the world at the drop point, and a frame later shows the
/// new item's model in its pose. It also shows the stun-gun icons, counts the energy drink down,
/// shows the blood overlay while the player is being killed, and starts the game clock.
class MeHuman : public eng::Component {
public:
    eng::GameObject* Player = nullptr;
    eng::GameObject* MyHand = nullptr;
    eng::GameObject* FPSimpulse = nullptr;

    eng::GameObject* FPS_keyDark = nullptr;
    eng::GameObject* FPS_keyGreen = nullptr;
    eng::GameObject* FPS_keyRed = nullptr;
    eng::GameObject* FPS_saw = nullptr;
    eng::GameObject* FPS_pistol = nullptr;
    eng::GameObject* FPS_crowbar = nullptr;
    eng::GameObject* FPS_axe = nullptr;
    eng::GameObject* FPS_screwdriver = nullptr;
    eng::GameObject* FPS_knife = nullptr;
    eng::GameObject* FPS_wrench01 = nullptr;
    eng::GameObject* FPS_kusachki = nullptr;
    eng::GameObject* FPS_wood = nullptr;
    eng::GameObject* FPS_tabcode = nullptr;
    eng::GameObject* FPS_molotok = nullptr;
    eng::GameObject* FPS_wheel = nullptr;
    eng::GameObject* FPS_jerrycan = nullptr;
    eng::GameObject* FPS_keycar = nullptr;
    eng::GameObject* FPS_canoe_paddle = nullptr;
    eng::GameObject* FPS_map = nullptr;
    eng::GameObject* FPS_meat = nullptr;

    // Ground items may be removed by the scene start (spare copies of randomly placed items),
    // so they are held weakly and looked up again by name when their object is gone.
    eng::WeakObject gm_KeyDark;
    eng::WeakObject gm_KeyGreen;
    eng::WeakObject gm_KeyRed;
    eng::WeakObject gm_Saw;
    eng::WeakObject gm_Pistol;
    eng::WeakObject gm_crowbar;
    eng::WeakObject gm_axe;
    eng::WeakObject gm_screwdriver;
    eng::WeakObject gm_knife;
    eng::WeakObject gm_wrench01;
    eng::WeakObject gm_kusachki;
    eng::WeakObject gm_wood;
    eng::WeakObject gm_tabcode;
    eng::WeakObject gm_molotok;
    eng::WeakObject gm_wheel1;
    eng::WeakObject gm_wheel2;
    eng::WeakObject gm_jerrycan;
    eng::WeakObject gm_keycar;
    eng::WeakObject gm_canoe_paddle;
    eng::WeakObject gm_map;
    eng::WeakObject gm_meat;

    std::string AnimT2;
    std::string TMP_selectObject;
    eng::GameObject* IcoShoot = nullptr;
    eng::GameObject* IcoDropDown = nullptr;
    eng::GameObject* IcoBullet = nullptr;
    eng::GameObject* CanvasBlood = nullptr;
    eng::GameObject* icoDownUp = nullptr;
    bool iSoVER = false;
    bool isStarted = false;
    ::TimerManager* TimerManager = nullptr;  ///< scene

    void start() override;
    void update() override;

    /// Sets the hand pose ("pistol", "keypos", "sawpos", "wood") unless it is already set.
    void SetAnimate(const std::string& pose);
    /// Asks once per scene for the game-over interstitial.
    void showasd();
    /// Starts the game clock once per scene.
    void StartGame();

private:
    void LookUp();
    void ActOnItem(const std::string& name);
    bool UsedUp(const HandItem& item) const;
    void PutDown(const HandItem& item);
    eng::GameObject* GroundOf(const HandItem& item);
};
