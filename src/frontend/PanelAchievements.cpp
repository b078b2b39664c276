/*
 * Shows the achievements panel and marks what has been earned. start() does all the filling: it
 * wires the two buttons, writes the names and removes the check marks of achievements not earned.
 * Afterwards open() and Colose() just switch the panel on and off, so an achievement earned later
 * is not marked until a new start.
 */
#include "frontend/PanelAchievements.h"

#include "frontend/MenuSteps.h"
#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "state/WhileAlive.h"

void PanelAchievements::start() {
    if (Open) Open->onClick.addListener(whileAlive(*this, [this] { open(); }));
    if (colse) colse->onClick.addListener(whileAlive(*this, [this] { Colose(); }));
    // The texts are not in numeric order: the second label takes Text60 and the third Text59, so
    // keep the pairs as they are.
    const std::pair<eng::ui::Text*, const std::string*> names[] = {{TextAchive1, &VariblesGlobalText::Text58},
                                                                   {TextAchive2, &VariblesGlobalText::Text60},
                                                                   {TextAchive3, &VariblesGlobalText::Text59},
                                                                   {TextAchive4, &VariblesGlobalText::Text61}};
    for (const auto& [label, text] : names)
        if (label) label->text = *text;
    const std::pair<eng::GameObject*, int> checks[] = {{Acheck1, VariblesGlobal::Achievement1},
                                                       {Acheck2, VariblesGlobal::Achievement2},
                                                       {Acheck3, VariblesGlobal::Achievement3},
                                                       {Acheck4, VariblesGlobal::Achievement4}};
    // Any value but 0 keeps the mark: with Achievement3 at 1 and the others at 0, Acheck3 alone
    // remains. The pointers are not cleared, so the removed marks must not be used after this.
    for (const auto& [check, earned] : checks)
        if (check && earned == 0) engine().destroy(*check);
}

void PanelAchievements::open() {
    if (panal) panal->setActive(true);
    MenuSteps::ClickSound();
}

void PanelAchievements::Colose() {
    if (panal) panal->setActive(false);
    MenuSteps::ClickSound();
}

// The strings are the names by which scene data finds the fields and actions, so a string changed
// here has to change there too.
ENG_REGISTER_COMPONENT(PanelAchievements, eng::componentField("Open", &PanelAchievements::Open),
                       eng::componentField("colse", &PanelAchievements::colse),
                       eng::field("panal", &PanelAchievements::panal),
                       eng::componentField("TextAchive1", &PanelAchievements::TextAchive1),
                       eng::componentField("TextAchive2", &PanelAchievements::TextAchive2),
                       eng::componentField("TextAchive3", &PanelAchievements::TextAchive3),
                       eng::componentField("TextAchive4", &PanelAchievements::TextAchive4),
                       eng::field("Acheck1", &PanelAchievements::Acheck1), eng::field("Acheck2", &PanelAchievements::Acheck2),
                       eng::field("Acheck3", &PanelAchievements::Acheck3), eng::field("Acheck4", &PanelAchievements::Acheck4))
ENG_REGISTER_ACTION(PanelAchievements, open)
ENG_REGISTER_ACTION(PanelAchievements, Colose)
