/*
 * Runs the main menu: start() resets the shared selection, fills the texts and hooks up the rate
 * button, and the other operations answer the menu's actions. Starting a game takes two steps, as
 * StartGame() shows the loading panel and sets ClickStart, and update() then loads the scene. The
 * character viewer and the closing of the achievements can pass through an interstitial first. The
 * application and adverts services may be absent, so each use tests for null.
 */
#include "frontend/StartUiMain.h"

#include "frontend/MenuSteps.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IAdverts.h"
#include "platform/services/IApplication.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "state/WhileAlive.h"

void StartUiMain::start() {
    VariblesGlobal::SelectObject = "";
    VariblesGlobal::SelectObjectOld = "";
    // ClickStart is also a scene field; without this reset, a true stored there would load
    // "pregame" at the first update.
    ClickStart = false;
    auto* app = engine().service<eng::IApplication>();
    if (TextStart) TextStart->text = VariblesGlobalText::Text25;
    if (TextVersion) TextVersion->text = "ver. " + (app ? app->version() : std::string());
    if (_RateGame.empty() && app) _RateGame = app->storeIdentifier();
    VariblesGlobal::MainMenuLoadCols = 1;
    if (Rate_Game) Rate_Game->onClick.addListener(whileAlive(*this, [this] { RateGame(); }));
}

void StartUiMain::update() {
    // The load is asked for here and not in StartGame(), so the button's handler has returned and
    // the loading panel has been requested before the scene changes.
    if (ClickStart) engine().loadScene("pregame");
}

void StartUiMain::StartGame() {
    MenuSteps::ShowLoadingPanel(engine());
    ClickStart = true;
}

void StartUiMain::RateGame() {
    MenuSteps::ClickSound();
    if (auto* app = engine().service<eng::IApplication>()) app->openUrl("market://details?id=" + _RateGame);
}

void StartUiMain::ExitApp() {
    MenuSteps::ClickSound();
    if (auto* app = engine().service<eng::IApplication>()) app->quit();
}

void StartUiMain::infoCharacters() {
    MenuSteps::ClickSound();
    MenuSteps::AfterInterstitial(*this, [this] { Onclose(); });
}

// The step after the interstitial. It is a registered action as well, so the scene can call it
// directly and skip the advert.
void StartUiMain::Onclose() { engine().loadScene("infocharacter"); }

void StartUiMain::ShowAchivments() {
    if (PanelAchievements) PanelAchievements->setActive(true);
}

void StartUiMain::ShowAchievements() {
    if (PanelAchievements) PanelAchievements->setActive(false);
}

void StartUiMain::HideAchivements() {
    MenuSteps::ClickSound();
    auto* ads = engine().service<eng::IAdverts>();
    if (ads && ads->isInterstitialReady()) {
        // The advert may close after this object has gone, so the callback tests a weak reference
        // before it touches the component.
        eng::WeakObject alive(&gameObject());
        if (ads->showInterstitial([this, alive] {
                if (alive) OnHideLanguagePanel();
            }))
            return;
    }
    // Reached in three cases: no adverts service, no interstitial ready, or showInterstitial()
    // returning false. When it returns true, the callback takes over and the achievements panel is
    // not touched here.
    ShowAchievements();
}

void StartUiMain::OnHideLanguagePanel() {
    if (PanelLanguage) PanelLanguage->setActive(true);
}

ENG_REGISTER_COMPONENT(StartUiMain, eng::field("_RateGame", &StartUiMain::_RateGame),
                       eng::componentField("TextStart", &StartUiMain::TextStart),
                       eng::componentField("TextVersion", &StartUiMain::TextVersion),
                       eng::componentField("Rate_Game", &StartUiMain::Rate_Game),
                       eng::field("PanelAchievements", &StartUiMain::PanelAchievements),
                       eng::field("PanelLanguage", &StartUiMain::PanelLanguage),
                       eng::field("ClickStart", &StartUiMain::ClickStart))
ENG_REGISTER_ACTION(StartUiMain, StartGame)
ENG_REGISTER_ACTION(StartUiMain, RateGame)
ENG_REGISTER_ACTION(StartUiMain, ExitApp)
ENG_REGISTER_ACTION(StartUiMain, infoCharacters)
ENG_REGISTER_ACTION(StartUiMain, Onclose)
ENG_REGISTER_ACTION(StartUiMain, ShowAchivments)
ENG_REGISTER_ACTION(StartUiMain, ShowAchievements)
ENG_REGISTER_ACTION(StartUiMain, HideAchivements)
ENG_REGISTER_ACTION(StartUiMain, OnHideLanguagePanel)
