#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "state/SharedStatic.h"

// The text table's entries, in table order (that of `TextTable`); empty before the first fill.
#define VARIBLES_GLOBAL_TEXT_STATICS(X, Owner) \
    X(Owner, std::string, Text1, ) X(Owner, std::string, Text2, ) X(Owner, std::string, Text3, )                  \
    X(Owner, std::string, Text4, ) X(Owner, std::string, Text5, ) X(Owner, std::string, Text6, )                  \
    X(Owner, std::string, Text7, ) X(Owner, std::string, Text8, ) X(Owner, std::string, Text9, )                  \
    X(Owner, std::string, Text10, ) X(Owner, std::string, Text11, ) X(Owner, std::string, Text12, )               \
    X(Owner, std::string, Text13, ) X(Owner, std::string, Text14, ) X(Owner, std::string, Text15, )               \
    X(Owner, std::string, Text16, ) X(Owner, std::string, Text17, ) X(Owner, std::string, Text18, )               \
    X(Owner, std::string, Text19, ) X(Owner, std::string, Text20, ) X(Owner, std::string, Text21, )               \
    X(Owner, std::string, Text22, ) X(Owner, std::string, Text23, ) X(Owner, std::string, Text24, )               \
    X(Owner, std::string, Text25, ) X(Owner, std::string, Text26, ) X(Owner, std::string, Text27, )               \
    X(Owner, std::string, Text28, ) X(Owner, std::string, Text29, ) X(Owner, std::string, Text30, )               \
    X(Owner, std::string, Text31, ) X(Owner, std::string, Text32, ) X(Owner, std::string, Text33, )               \
    X(Owner, std::string, Text34, ) X(Owner, std::string, Text35, ) X(Owner, std::string, Text36, )               \
    X(Owner, std::string, Text37, ) X(Owner, std::string, Text38, ) X(Owner, std::string, Text39, )               \
    X(Owner, std::string, Text40, ) X(Owner, std::string, Text41, ) X(Owner, std::string, Text42, )               \
    X(Owner, std::string, Text43, ) X(Owner, std::string, Text44, ) X(Owner, std::string, Text45, )               \
    X(Owner, std::string, Text46, ) X(Owner, std::string, Text47, ) X(Owner, std::string, Text48, )               \
    X(Owner, std::string, Text49, ) X(Owner, std::string, Text50, ) X(Owner, std::string, Text51, )               \
    X(Owner, std::string, Text52, ) X(Owner, std::string, Text53, ) X(Owner, std::string, Text54, )               \
    X(Owner, std::string, Text55, ) X(Owner, std::string, Text56, ) X(Owner, std::string, Text57, )               \
    X(Owner, std::string, Text58, ) X(Owner, std::string, Text59, ) X(Owner, std::string, Text60, )               \
    X(Owner, std::string, Text61, ) X(Owner, std::string, NO_translate1, ) X(Owner, std::string, NO_translate2, )

namespace eng {
class Engine;
}

/// The table of every message and label the player sees, in the chosen language. The statics
/// keep their values across scene loads until the next fill; before the first they are empty.
/// As a scene script it fills the table when it starts: the language is
/// `VariblesGlobal::SelectLanguage`, or the system language when none was chosen.
class VariblesGlobalText : public eng::Component {
public:
    SHARED_STATICS_DECLARE(VARIBLES_GLOBAL_TEXT_STATICS)

    /// The language name used by this script's last fill.
    std::string SelectLanguage;

    /// The language of every text the player reads: the menu's choice, else the system's.
    static std::string ChosenLanguage(eng::Engine& engine);

    void start() override;

    /// Writes English into every entry, then the entries that the language provides.
    static void Fill(std::string_view language);
    /// The entries in table order (that of `TextTable`).
    static const std::array<std::string*, 63>& Entries();

private:
    static constexpr std::size_t EntryCount = 0 VARIBLES_GLOBAL_TEXT_STATICS(SHARED_STATIC_COUNT_ONE, );
    static_assert(EntryCount == 63, "the text table and its statics differ in length");
};
