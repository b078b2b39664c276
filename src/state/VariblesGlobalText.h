#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

/// The table of every message and label the player sees, in the chosen language. The statics
/// keep their values across scene loads until the next fill; before the first they are empty.
/// As a scene script it fills the table when it starts: the language is
/// `VariblesGlobal::SelectLanguage`, or the system language when none was chosen.
class VariblesGlobalText : public eng::Component {
public:
    static std::string Text1, Text2, Text3, Text4, Text5, Text6;
    static std::string Text7, Text8, Text9, Text10, Text11, Text12;
    static std::string Text13, Text14, Text15, Text16, Text17, Text18;
    static std::string Text19, Text20, Text21, Text22, Text23, Text24;
    static std::string Text25, Text26, Text27, Text28, Text29, Text30;
    static std::string Text31, Text32, Text33, Text34, Text35, Text36;
    static std::string Text37, Text38, Text39, Text40, Text41, Text42;
    static std::string Text43, Text44, Text45, Text46, Text47, Text48;
    static std::string Text49, Text50, Text51, Text52, Text53, Text54;
    static std::string Text55, Text56, Text57, Text58, Text59, Text60;
    static std::string Text61, NO_translate1, NO_translate2;

    /// The language name used by this script's last fill.
    std::string SelectLanguage;

    void start() override;

    /// Writes English into every entry, then the entries that the language provides.
    static void Fill(std::string_view language);
    /// The entries in table order (that of `TextTable`).
    static const std::array<std::string*, 63>& Entries();
};
