/*
 * Fills the settings panel when it starts and then answers its buttons. start() looks up the
 * texts, pages and tabs by name once and keeps the pointers; a name that is not found leaves a
 * null, which is checked at each use. Both sensitivity buttons take the same path: change the
 * global value, redraw it, save. The scene name taken at the start decides later whether the main
 * menu button closes the panel or loads a scene.
 */
#include "frontend/PanelSetup.h"

#include <charconv>

#include "frontend/MenuSteps.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Text.h"
#include "state/SaveLoadG.h"
#include "state/SensitivityStep.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

namespace {
// The shortest decimal text, with a point whatever the locale: 0.4 and not 0.4000000059604645.
std::string decimal(float value) {
    // to_chars writes no terminating zero, so the string is built from the start of the buffer and
    // the returned end. If the conversion fails, the text is empty.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

eng::ui::Text* textOf(eng::Engine& engine, const char* name) {
    eng::GameObject* o = engine.find(name);
    return o ? o->getComponent<eng::ui::Text>() : nullptr;
}
} // namespace

void PanelSetup::start() {
    sceneName = engine().scene().name();
    SensText = textOf(engine(), "TextSensitivity");
    SensTitle = textOf(engine(), "TextTitleSens");
    showValue();
    if (SensTitle) SensTitle->text = VariblesGlobalText::Text24;
    if (auto* mainMenu = textOf(engine(), "MainMenuText")) mainMenu->text = VariblesGlobalText::Text31;
    const char* pages[kPages] = {"PageSound", "PageLook", "PageScreen"};
    const char* tabs[kPages] = {"TabSound", "TabLook", "TabScreen"};
    for (int i = 0; i < kPages; ++i) {
        pages_[i] = gameObject().findChild(pages[i]);
        tabs_[i] = gameObject().findChild(tabs[i]);
    }
    // This has to follow the loop, as ShowPage() works on the pointers filled there.
    ShowPage(1);
}

void PanelSetup::ShowPage(int page) {
    // An index outside 0 to 2 leaves the open page and the tab colours as they are.
    if (page < 0 || page >= kPages) return;
    constexpr glm::vec4 kChosen{1.0f, 0.74f, 0.36f, 1.0f};
    constexpr glm::vec4 kOther{0.94f, 0.89f, 0.8f, 1.0f};
    for (int i = 0; i < kPages; ++i) {
        if (pages_[i]) pages_[i]->setActive(i == page);
        if (auto* label = tabs_[i] ? tabs_[i]->getComponent<eng::ui::Text>() : nullptr)
            label->color = i == page ? kChosen : kOther;
    }
}

void PanelSetup::showValue() {
    if (SensText) SensText->text = decimal(VariblesGlobal::Sensitivity);
}

void PanelSetup::SensPlus() {
    MenuSteps::ClickSound();
    // The global changes first, because showValue() takes the number from there and not from a
    // parameter.
    VariblesGlobal::Sensitivity = SensitivityStep::Up(VariblesGlobal::Sensitivity);
    showValue();
    SaveLoadG::SaveData();
}

void PanelSetup::SensMinus() {
    MenuSteps::ClickSound();
    VariblesGlobal::Sensitivity = SensitivityStep::Down(VariblesGlobal::Sensitivity);
    showValue();
    SaveLoadG::SaveData();
}

void PanelSetup::CloseSetup() {
    // The panel is found by its object name, so nothing happens when no object has that name.
    if (eng::GameObject* panel = engine().find("PanelSetup")) engine().destroy(*panel);
}

void PanelSetup::ButtonMainMenu() {
    MenuSteps::ClickSound();
    // Opened from a main menu, the panel only closes.
    if (sceneName == "main" || sceneName == "MainMenu") {
        CloseSetup();
        return;
    }
    MenuSteps::ShowLoadingPanel(engine());
    engine().loadScene("main");
}

ENG_REGISTER_COMPONENT(PanelSetup)
ENG_REGISTER_ACTION(PanelSetup, SensPlus)
ENG_REGISTER_ACTION(PanelSetup, SensMinus)
ENG_REGISTER_ACTION(PanelSetup, CloseSetup)
ENG_REGISTER_ACTION(PanelSetup, ButtonMainMenu)
ENG_REGISTER_ACTION(PanelSetup, ShowPage)
