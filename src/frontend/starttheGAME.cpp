/*
 * Turns the start press into a scene change: it sets two shared values in VariblesGlobal, shows
 * the loading panel if the scene has one, and asks the engine for the scene "chapters".
 */
#include "frontend/starttheGAME.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

void starttheGAME::StartGame() { OnCloseAds(); }

void starttheGAME::OnCloseAds() {
    VariblesGlobal::ShowADinter = true;
    if (PanelLoad) PanelLoad->setActive(true);
    VariblesGlobal::LoadScene = "chapter";
    engine().loadScene("chapters");
}

ENG_REGISTER_COMPONENT(starttheGAME, eng::field("PanelLoad", &starttheGAME::PanelLoad))
ENG_REGISTER_ACTION(starttheGAME, StartGame)
ENG_REGISTER_ACTION(starttheGAME, OnCloseAds)
