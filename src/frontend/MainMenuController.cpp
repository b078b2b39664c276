/*
 * Drives the menu by playing clips on one animation, with booleans that choose the next clip or
 * the visibility of the settings panel. start() wires the buttons, while the methods registered as
 * actions can also be called by name. OnShowChapter and OnShowMain pass the show on to the cards
 * and buttons, which play their own clips.
 */
#include "frontend/MainMenuController.h"

#include "frontend/AnimationControl.h"
#include "frontend/MenuSteps.h"
#include "frontend/SelectChapter.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IApplication.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "state/WhileAlive.h"

void MainMenuController::play(const char* clip) {
    if (menuAnimation) menuAnimation->play(clip);
}

void MainMenuController::start() {
    // Plays whatever isMenuOpen holds; its default of true matches a menu that is shown.
    play("ShowMM");
    // Both buttons share one toggle, so the flag and not the button decides the direction: with
    // isChapterOpen false, either one opens the chapters.
    for (eng::ui::Button* b : {ShowChapter, HideChapter})
        if (b) b->onClick.addListener(whileAlive(*this, [this] { showChapter(); }));
    for (eng::ui::Button* b : {showSetting, CloseSetting})
        if (b) b->onClick.addListener(whileAlive(*this, [this] { OnShowSetting(); }));
}

void MainMenuController::ToggleMenu() {
    // The clip is chosen before the flip: with isMenuOpen true this plays "HideMM" and leaves the
    // flag false.
    play(isMenuOpen ? "HideMM" : "ShowMM");
    isMenuOpen = !isMenuOpen;
}

void MainMenuController::showChapter() {
    MenuSteps::ClickSound();
    play(isChapterOpen ? "HideChapters_ShowMM" : "HideMM_ShowChapters");
    isChapterOpen = !isChapterOpen;
}

void MainMenuController::OnShowChapter() {
    // Null entries and objects without the component are skipped, so a gap in the list does not
    // stop the rest.
    for (eng::GameObject* o : selectChapters)
        if (auto* card = o ? o->getComponent<SelectChapter>() : nullptr) card->showChapter();
}

void MainMenuController::OnShowMain() {
    for (eng::GameObject* o : MainButton)
        if (auto* button = o ? o->getComponent<AnimationControl>() : nullptr) button->ShowAnimation();
}

void MainMenuController::OnShowSetting() {
    // The flag has to match the panel's state in the scene at the start, or the first press
    // changes nothing on screen.
    isSettingOpen = !isSettingOpen;
    if (setting) setting->setActive(isSettingOpen);
    MenuSteps::ClickSound();
}

void MainMenuController::QuitGame() {
    if (auto* app = engine().service<eng::IApplication>()) app->quit();
}

ENG_REGISTER_COMPONENT(MainMenuController, eng::componentField("menuAnimation", &MainMenuController::menuAnimation),
                       eng::field("isMenuOpen", &MainMenuController::isMenuOpen),
                       eng::field("isChapterOpen", &MainMenuController::isChapterOpen),
                       eng::field("isSettingOpen", &MainMenuController::isSettingOpen),
                       eng::field("selectChapters", &MainMenuController::selectChapters),
                       eng::field("MainButton", &MainMenuController::MainButton),
                       eng::field("setting", &MainMenuController::setting),
                       eng::componentField("ShowChapter", &MainMenuController::ShowChapter),
                       eng::componentField("HideChapter", &MainMenuController::HideChapter),
                       eng::componentField("showSetting", &MainMenuController::showSetting),
                       eng::componentField("CloseSetting", &MainMenuController::CloseSetting))
ENG_REGISTER_ACTION(MainMenuController, ToggleMenu)
ENG_REGISTER_ACTION(MainMenuController, showChapter)
ENG_REGISTER_ACTION(MainMenuController, OnShowChapter)
ENG_REGISTER_ACTION(MainMenuController, OnShowMain)
ENG_REGISTER_ACTION(MainMenuController, OnShowSetting)
ENG_REGISTER_ACTION(MainMenuController, QuitGame)
