#include "state/VariblesGlobalText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IApplication.h"
#include "state/SharedStatic.h"
#include "state/TextTables.h"
#include "state/VariblesGlobal.h"

std::string VariblesGlobalText::Text1, VariblesGlobalText::Text2, VariblesGlobalText::Text3, VariblesGlobalText::Text4, VariblesGlobalText::Text5, VariblesGlobalText::Text6;
std::string VariblesGlobalText::Text7, VariblesGlobalText::Text8, VariblesGlobalText::Text9, VariblesGlobalText::Text10, VariblesGlobalText::Text11, VariblesGlobalText::Text12;
std::string VariblesGlobalText::Text13, VariblesGlobalText::Text14, VariblesGlobalText::Text15, VariblesGlobalText::Text16, VariblesGlobalText::Text17, VariblesGlobalText::Text18;
std::string VariblesGlobalText::Text19, VariblesGlobalText::Text20, VariblesGlobalText::Text21, VariblesGlobalText::Text22, VariblesGlobalText::Text23, VariblesGlobalText::Text24;
std::string VariblesGlobalText::Text25, VariblesGlobalText::Text26, VariblesGlobalText::Text27, VariblesGlobalText::Text28, VariblesGlobalText::Text29, VariblesGlobalText::Text30;
std::string VariblesGlobalText::Text31, VariblesGlobalText::Text32, VariblesGlobalText::Text33, VariblesGlobalText::Text34, VariblesGlobalText::Text35, VariblesGlobalText::Text36;
std::string VariblesGlobalText::Text37, VariblesGlobalText::Text38, VariblesGlobalText::Text39, VariblesGlobalText::Text40, VariblesGlobalText::Text41, VariblesGlobalText::Text42;
std::string VariblesGlobalText::Text43, VariblesGlobalText::Text44, VariblesGlobalText::Text45, VariblesGlobalText::Text46, VariblesGlobalText::Text47, VariblesGlobalText::Text48;
std::string VariblesGlobalText::Text49, VariblesGlobalText::Text50, VariblesGlobalText::Text51, VariblesGlobalText::Text52, VariblesGlobalText::Text53, VariblesGlobalText::Text54;
std::string VariblesGlobalText::Text55, VariblesGlobalText::Text56, VariblesGlobalText::Text57, VariblesGlobalText::Text58, VariblesGlobalText::Text59, VariblesGlobalText::Text60;
std::string VariblesGlobalText::Text61, VariblesGlobalText::NO_translate1, VariblesGlobalText::NO_translate2;

const std::array<std::string*, 63>& VariblesGlobalText::Entries() {
    static const std::array<std::string*, 63> entries{
        &Text1, &Text2, &Text3, &Text4,
        &Text5, &Text6, &Text7, &Text8,
        &Text9, &Text10, &Text11, &Text12,
        &Text13, &Text14, &Text15, &Text16,
        &Text17, &Text18, &Text19, &Text20,
        &Text21, &Text22, &Text23, &Text24,
        &Text25, &Text26, &Text27, &Text28,
        &Text29, &Text30, &Text31, &Text32,
        &Text33, &Text34, &Text35, &Text36,
        &Text37, &Text38, &Text39, &Text40,
        &Text41, &Text42, &Text43, &Text44,
        &Text45, &Text46, &Text47, &Text48,
        &Text49, &Text50, &Text51, &Text52,
        &Text53, &Text54, &Text55, &Text56,
        &Text57, &Text58, &Text59, &Text60,
        &Text61, &NO_translate1, &NO_translate2,
    };
    return entries;
}

namespace {
const bool registered = [] {
    const char* names[] = {
        "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
        "Text7", "Text8", "Text9", "Text10", "Text11", "Text12",
        "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
        "Text19", "Text20", "Text21", "Text22", "Text23", "Text24",
        "Text25", "Text26", "Text27", "Text28", "Text29", "Text30",
        "Text31", "Text32", "Text33", "Text34", "Text35", "Text36",
        "Text37", "Text38", "Text39", "Text40", "Text41", "Text42",
        "Text43", "Text44", "Text45", "Text46", "Text47", "Text48",
        "Text49", "Text50", "Text51", "Text52", "Text53", "Text54",
        "Text55", "Text56", "Text57", "Text58", "Text59", "Text60",
        "Text61", "NO_translate1", "NO_translate2",
    };
    for (std::size_t i = 0; i < VariblesGlobalText::Entries().size(); ++i)
        shareStatic("texts", names[i], *VariblesGlobalText::Entries()[i]);
    return true;
}();
} // namespace

void VariblesGlobalText::Fill(std::string_view language) {
    const auto& entries = Entries();
    const TextTable& english = TextTables::english();
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i] = english[i];
    if (const TextTable* own = TextTables::forLanguage(language))
        for (std::size_t i = 0; i < entries.size(); ++i)
            if ((*own)[i]) *entries[i] = (*own)[i];
}

void VariblesGlobalText::start() {
    if (!VariblesGlobal::SelectLanguage.empty()) {
        SelectLanguage = VariblesGlobal::SelectLanguage;
    } else {
        auto* app = engine().service<eng::IApplication>();
        SelectLanguage = app ? app->systemLanguage() : "";
    }
    Fill(SelectLanguage);
}

ENG_REGISTER_COMPONENT(VariblesGlobalText)
