#pragma once

#include <array>
#include <string_view>

/// One language's texts for the entries of `VariblesGlobalText`, in its order: `Text1` to
/// `Text61`, then `NO_translate1` and `NO_translate2`. A null entry is one that the language
/// leaves in English.
using TextTable = std::array<const char*, 63>;

/// The text tables of the six languages.
class TextTables {
public:
    /// The base table: every entry, written first by each fill.
    static const TextTable& english();
    /// The table of a language name ("German"); null for any name but "Russian", "German",
    /// "Turkish", "Spanish" and "Japanese" ("English" included).
    static const TextTable* forLanguage(std::string_view language);

private:
    static const TextTable& russian();
    static const TextTable& german();
    static const TextTable& turkish();
    static const TextTable& spanish();
    static const TextTable& japanese();
};
