/*
 * Runs the held item as a small state machine, driven once per frame by names in VariblesGlobal.
 * When SelectObject differs from SelectObjectOld, update raises a drop request and passes the old
 * name to ActOnItem, which finds its row in HandItems and normally ends in PutDown. On the next
 * frame the names match, and the same path shows the new model. What differs between items sits in
 * the table, with a few special cases in switches. start has to come first, since it fills the
 * pointers the table rows refer to.
 */
#include "player/MeHuman.h"

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "monetization/TimerManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAdverts.h"
#include "platform/core/ComponentField.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"

/// What the hand does with one item.
struct HandItem {
    // Marks items that need more than the common steps: the wheels and the jerrycan matter in
    // UsedUp, the pistol in ActOnItem and PutDown, code and meat in ActOnItem, wood in ActOnItem
    // and UsedUp.
    enum class Special { None, Wood, Pistol, Wheel1, Wheel2, Code, Meat, Jerrycan };
    const char* name;
    // A pointer to member, so the constant table can name a field without having a hand;
    // `this->*item.model` reads it from the current one.
    eng::GameObject* MeHuman::*model;
    eng::WeakObject MeHuman::*ground;
    const char* groundName;
    const char* pose;
    glm::vec3 dropOffset;  // added to the drop point
    Special special;
};

namespace {

using S = HandItem::Special;

// The names are compared letter for letter with SelectObject, so case matters. The two wheels
// share one hand model but have separate ground objects. The size must equal the number of rows: a
// missing row would have a null name, which FindItem would then compare.
const std::array<HandItem, 21> HandItems{{
    {"Molotok", &MeHuman::FPS_molotok, &MeHuman::gm_molotok, "gm_molotok", "sawpos", {0, 0, 0}, S::None},
    {"Wood", &MeHuman::FPS_wood, &MeHuman::gm_wood, "gm_wood", "wood", {0.2f, 0.24f, -1.5f}, S::Wood},
    {"Screwdriver", &MeHuman::FPS_screwdriver, &MeHuman::gm_screwdriver, "gm_screwdriver", "sawpos", {0, 0, -0.1f},
     S::None},
    {"Pistol", &MeHuman::FPS_pistol, &MeHuman::gm_Pistol, "gm_Pistol", "pistol", {0, 0, 0}, S::Pistol},
    {"wheel1", &MeHuman::FPS_wheel, &MeHuman::gm_wheel1, "gm_wheel1", "wood", {0, 0, 0}, S::Wheel1},
    {"wheel2", &MeHuman::FPS_wheel, &MeHuman::gm_wheel2, "gm_wheel2", "wood", {0, 0, 0}, S::Wheel2},
    {"Saw", &MeHuman::FPS_saw, &MeHuman::gm_Saw, "gm_Saw", "sawpos", {0, 0, -0.3f}, S::None},
    {"Crowbar", &MeHuman::FPS_crowbar, &MeHuman::gm_crowbar, "gm_crowbar", "sawpos", {0.6f, 0, 0.3f}, S::None},
    {"KeyGreen", &MeHuman::FPS_keyGreen, &MeHuman::gm_KeyGreen, "gm_KeyGreen", "keypos", {0, 0, 0}, S::None},
    {"Knife", &MeHuman::FPS_knife, &MeHuman::gm_knife, "gm_knife", "sawpos", {0.1f, 0, 0}, S::None},
    {"keycar", &MeHuman::FPS_keycar, &MeHuman::gm_keycar, "gm_keycar", "keypos", {0, 0, 0}, S::None},
    {"KeyDark", &MeHuman::FPS_keyDark, &MeHuman::gm_KeyDark, "gm_KeyDark", "keypos", {0, 0, 0}, S::None},
    {"Code", &MeHuman::FPS_tabcode, &MeHuman::gm_tabcode, "gm_tabcode", "keypos", {0, 0, 0}, S::Code},
    {"meat", &MeHuman::FPS_meat, &MeHuman::gm_meat, "gm_meat", "wood", {0, 0, 0}, S::Meat},
    {"canoePaddle", &MeHuman::FPS_canoe_paddle, &MeHuman::gm_canoe_paddle, "gm_canoe_paddle", "sawpos", {0, 0, 0},
     S::None},
    {"jerrycan", &MeHuman::FPS_jerrycan, &MeHuman::gm_jerrycan, "gm_jerrycan", "wood", {0, 0, 0}, S::Jerrycan},
    {"Axe", &MeHuman::FPS_axe, &MeHuman::gm_axe, "gm_axe", "sawpos", {0.6f, 0, 0}, S::None},
    {"KeyRed", &MeHuman::FPS_keyRed, &MeHuman::gm_KeyRed, "gm_KeyRed", "keypos", {0, 0, 0}, S::None},
    {"Kusachki", &MeHuman::FPS_kusachki, &MeHuman::gm_kusachki, "gm_kusachki", "sawpos", {0.3f, 0, 0}, S::None},
    {"map", &MeHuman::FPS_map, &MeHuman::gm_map, "gm_map", "wood", {0, 0, 0}, S::None},
    {"wrench01", &MeHuman::FPS_wrench01, &MeHuman::gm_wrench01, "gm_wrench01", "sawpos", {0.1f, 0, 0}, S::None},
}};

const std::array<eng::GameObject* MeHuman::*, 20> HandModels{
    &MeHuman::FPS_keyDark,  &MeHuman::FPS_keyGreen, &MeHuman::FPS_keyRed,     &MeHuman::FPS_saw,
    &MeHuman::FPS_pistol,   &MeHuman::FPS_crowbar,  &MeHuman::FPS_axe,        &MeHuman::FPS_screwdriver,
    &MeHuman::FPS_knife,    &MeHuman::FPS_wrench01, &MeHuman::FPS_kusachki,   &MeHuman::FPS_wood,
    &MeHuman::FPS_tabcode,  &MeHuman::FPS_molotok,  &MeHuman::FPS_wheel,      &MeHuman::FPS_jerrycan,
    &MeHuman::FPS_keycar,   &MeHuman::FPS_canoe_paddle, &MeHuman::FPS_map,    &MeHuman::FPS_meat,
};

// Same order as HandModels, because LookUp pairs the two by index; a change to one list needs the
// same change in the other.
const char* const ModelNames[20] = {
    "FPS_keyDark", "FPS_keyGreen", "FPS_keyRed",   "FPS_saw",      "FPS_pistol",  "FPS_crowbar",      "FPS_axe",
    "FPS_screwdriver", "FPS_knife", "FPS_wrench01", "FPS_kusachki", "FPS_wood",   "FPS_tabcode",      "FPS_molotok",
    "FPS_wheel",   "FPS_jerrycan", "FPS_keycar",   "FPS_canoe_paddle", "FPS_map", "FPS_meat",
};

// SetAnimate clears just these parameters, so a new pose in the item table has to be added here
// too.
const char* const Poses[] = {"pistol", "keypos", "sawpos", "wood"};

const HandItem* FindItem(const std::string& name) {
    for (const HandItem& item : HandItems)
        if (name == item.name) return &item;
    // Reached for the empty name of an empty hand as well as for an unknown one.
    return nullptr;
}

void Show(eng::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void MeHuman::LookUp() {
    eng::Engine& e = engine();
    Player = e.find("FPSController");
    MyHand = e.find("FPSHand2");
    FPSimpulse = e.find("FPSimpulse");
    for (std::size_t i = 0; i < HandModels.size(); ++i) this->*HandModels[i] = e.find(ModelNames[i]);
    for (const HandItem& item : HandItems) this->*item.ground = e.find(item.groundName);
    IcoShoot = e.find("IcoShoot");
    IcoDropDown = e.find("IcoDropDown");
    IcoBullet = e.find("IcoBullet");
    CanvasBlood = e.find("CanvasBlood");
    icoDownUp = e.find("icoDownUp");
}

void MeHuman::start() {
    LookUp();
    Show(MyHand, false);
    for (auto model : HandModels) Show(this->*model, false);
    SetAnimate("pistol");
    Show(IcoShoot, false);
    Show(IcoDropDown, false);
    Show(IcoBullet, false);
    Show(CanvasBlood, false);
}

void MeHuman::SetAnimate(const std::string& pose) {
    // AnimT2 remembers the last pose, which spares the animator a reset every frame. It is emptied
    // whenever the hand is put away, so the next item sets its pose even if it is the same one.
    if (pose == AnimT2) return;
    AnimT2 = pose;
    eng::Animator* animator = MyHand ? MyHand->getComponent<eng::Animator>() : nullptr;
    if (!animator) return;
    for (const char* p : Poses) animator->setBool(p, false);
    animator->setBool(pose, true);
}

void MeHuman::showasd() {
    // update calls this in every frame while tCanvasBlood is 1; the flag lets only the first call
    // through. An advert that is not ready at that moment is therefore not tried again.
    if (iSoVER) return;
    eng::Log::info("GAME OVER");
    iSoVER = true;
    eng::IAdverts* ads = engine().service<eng::IAdverts>();
    if (ads && ads->isInterstitialReady()) ads->showInterstitial({});
}

void MeHuman::StartGame() {
    if (isStarted) return;
    isStarted = true;
    eng::Log::info("start game");
    if (TimerManager) TimerManager->StartTheGAME();
}

void MeHuman::update() {
    if (VariblesGlobal::tCanvasBlood == 1) {
        showasd();
        Show(CanvasBlood, true);
    } else {
        StartGame();
        Show(CanvasBlood, false);
    }

    Show(icoDownUp, VariblesGlobal::tCanvasUpDown == 0);

    if (VariblesGlobal::BankaEnergyTime > 0.0f) {
        // The last step may end a little below zero, which both this test and the one in
        // IcoBankaEnergy take as finished.
        VariblesGlobal::BankaEnergyTime -= engine().time().deltaTime;
        VariblesGlobal::EnergySpeed = VariblesGlobal::BankaEnergyTime <= 2.0f ? 0.0f : 2.0f;
    } else {
        // A capture empties the drink's time: the boost ends with it.
        VariblesGlobal::EnergySpeed = 0.0f;
    }

    // Swapping "Axe" for "Saw": this frame acts on "Axe" with a drop request and stores "Saw" as
    // the old name; the next frame finds both equal and acts on "Saw".
    if (VariblesGlobal::SelectObject == VariblesGlobal::SelectObjectOld) {
        TMP_selectObject = VariblesGlobal::SelectObject;
    } else {
        // Taking an item into an empty hand makes no put-down sound.
        if (!VariblesGlobal::SelectObjectOld.empty()) engine().instantiate("Sound/SoundPut");
        VariblesGlobal::ActionDropDown = 2;
        TMP_selectObject = VariblesGlobal::SelectObjectOld;
        VariblesGlobal::SelectObjectOld = VariblesGlobal::SelectObject;
    }

    ActOnItem(TMP_selectObject);
}

void MeHuman::ActOnItem(const std::string& name) {
    const HandItem* item = FindItem(name);
    if (!item) {
        Show(MyHand, false);
        Show(IcoDropDown, false);
        // A pick-up with an empty hand also raises a drop request. Clearing it here keeps the new
        // item from being put down one frame later.
        VariblesGlobal::ActionDropDown = 0;
        AnimT2 = "";
        return;
    }

    eng::GameObject* model = this->*item->model;
    Show(IcoDropDown, true);
    Show(MyHand, true);
    Show(model, true);
    SetAnimate(item->pose);
    switch (item->special) {
    case S::Pistol:
        Show(IcoShoot, true);
        Show(IcoBullet, true);
        Label::Set(engine().find("IcoBulletText"), std::to_string(VariblesGlobal::Ammo));
        break;
    case S::Code:
        Label::Set(engine().find("FPS_textcode"), VariblesGlobal::CODEnumberGenerate);
        break;
    case S::Wood:
        // Hidden in each frame the wood is held; on a drop, PutDown runs later in the same call
        // and shows it again.
        Show(GroundOf(*item), false);
        break;
    case S::Meat:
        if (eng::GameObject* ground = GroundOf(*item)) {
            ground->setActive(false);
            // On the frame of a drop, PutDown overwrites this position with the drop point.
            ground->transform().setPosition(VariblesGlobal::game2_meatCoor);
        }
        break;
    default:
        break;
    }

    // Tested before the drop request, so a used item is not put back into the world. Emptying the
    // name counts as a change on the next frame, and this same test then catches the item again
    // before PutDown.
    if (UsedUp(*item)) {
        Show(IcoDropDown, false);
        VariblesGlobal::ActionDropDown = 0;
        Show(MyHand, false);
        Show(model, false);
        VariblesGlobal::SelectObject = "";
        AnimT2 = "";
        return;
    }

    if (VariblesGlobal::ActionDropDown >= 1) PutDown(*item);
}

bool MeHuman::UsedUp(const HandItem& item) const {
    switch (item.special) {
    case S::Wood:
        // The item counts as used once an object of this name can be found in the scene; the
        // wheels work the same way.
        return engine().find("set_wood") != nullptr;
    case S::Wheel1:
        return engine().find("NormalCar1_FrontLeftWheel") != nullptr;
    case S::Wheel2:
        return engine().find("NormalCar1_FrontRightWheel") != nullptr;
    case S::Jerrycan:
        return VariblesGlobal::carBenzin != 0;
    default:
        return false;
    }
}

void MeHuman::PutDown(const HandItem& item) {
    Show(IcoDropDown, false);
    VariblesGlobal::ActionDropDown = 0;
    Show(MyHand, false);
    Show(this->*item.model, false);
    if (item.special == S::Pistol) {
        Show(IcoShoot, false);
        Show(IcoBullet, false);
    }
    if (eng::GameObject* ground = GroundOf(item)) {
        ground->setActive(true);
        // Without a drop point the item lands at its offset from the world origin.
        glm::vec3 at = FPSimpulse ? FPSimpulse->transform().position() : glm::vec3(0.0f);
        // The offset is added as it is, not turned with the player: wood dropped at (1, 0, 2) lies
        // at (1.2, 0.24, 0.5).
        ground->transform().setPosition(at + item.dropOffset);
    }
    AnimT2 = "";
}

eng::GameObject* MeHuman::GroundOf(const HandItem& item) {
    // Held by reference, so an object found below is remembered for later calls.
    eng::WeakObject& ground = this->*item.ground;
    // The search has to include inactive objects, because ActOnItem deactivates ground items such
    // as wood and meat. If nothing is found the result is null, which the callers check.
    if (!ground) ground = engine().scene().findIncludingInactive(item.groundName);
    return ground.get();
}

ENG_REGISTER_COMPONENT(MeHuman, eng::componentField("TimerManager", &MeHuman::TimerManager))
