/*
 * Fills the shared message texts for one language. On start the script settles the language name,
 * then `Fill` copies table texts into the statics through the pointers of `Entries`. Statics and
 * tables are matched by position alone, so the macro list and every `TextTable` must keep the same
 * order.
 */
#include "state/VariblesGlobalText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IApplication.h"
#include "state/TextTables.h"
#include "state/VariblesGlobal.h"

// The rows leave the start value blank, so each definition ends in `{}` and the string starts
// empty.
SHARED_STATICS_DEFINE(VARIBLES_GLOBAL_TEXT_STATICS, VariblesGlobalText, "texts", "")

const std::array<std::string*, 63>& VariblesGlobalText::Entries() {
    // Built on the first call: each row expands to `&VariblesGlobalText::Text1,` and the like, and
    // the trailing comma is legal in the braces.
    static const std::array<std::string*, 63> entries{VARIBLES_GLOBAL_TEXT_STATICS(SHARED_STATIC_ADDRESS_ONE, VariblesGlobalText)};
    return entries;
}

// The English pass comes first so that nothing of an earlier language stays: going from German to
// Spanish, an entry that is null in Spanish shows English, not German. A name without a table
// stops after that pass.
void VariblesGlobalText::Fill(std::string_view language) {
    const auto& entries = Entries();
    const TextTable& english = TextTables::english();
    // No null test here, unlike the second pass: every English entry must hold a text, as a string
    // cannot be assigned from a null pointer.
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i] = english[i];
    if (const TextTable* own = TextTables::forLanguage(language))
        for (std::size_t i = 0; i < entries.size(); ++i)
            if ((*own)[i]) *entries[i] = (*own)[i];
}

std::string VariblesGlobalText::ChosenLanguage(eng::Engine& engine) {
    if (!VariblesGlobal::SelectLanguage.empty()) return VariblesGlobal::SelectLanguage;
    auto* app = engine.service<eng::IApplication>();
    // Without the application service the name is empty, which matches no table and so gives
    // English.
    return app ? app->systemLanguage() : std::string();
}

void VariblesGlobalText::start() {
    // Sets this script's own member, not `VariblesGlobal::SelectLanguage`; with no choice made in
    // the menu, the next start asks the system again.
    SelectLanguage = ChosenLanguage(engine());
    Fill(SelectLanguage);
}

ENG_REGISTER_COMPONENT(VariblesGlobalText)
