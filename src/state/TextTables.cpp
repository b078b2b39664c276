/*
 * Picks a language's table by exact, case-sensitive name; null tells the caller to keep the
 * English base.
 */
#include "state/TextTables.h"

const TextTable* TextTables::forLanguage(std::string_view language) {
    if (language == "Russian") return &russian();
    if (language == "German") return &german();
    if (language == "Turkish") return &turkish();
    if (language == "Spanish") return &spanish();
    if (language == "Japanese") return &japanese();
    return nullptr;
}
