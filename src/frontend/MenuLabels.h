#pragma once

#include <string>
#include <string_view>

/// The menus' own labels, those the game's text table does not hold ("ACHIEVEMENTS", the
/// privacy question, the introduction's story), in the six languages of the table.
class MenuLabels {
public:
    /// The label of an id in a language name ("German"); English for any other language, and
    /// empty for an unknown id.
    static std::string Get(std::string_view id, std::string_view language);
    static bool Has(std::string_view id);
};
