/*
 * Turns a locale text into an English language name by cutting it down to its language code,
 * lowering its case and searching a fixed table. The table works one way only, since several codes
 * share a name: "nb", "nn" and "no" all give "Norwegian", and "bs", "hr" and "sr" all give
 * "SerboCroatian".
 */
#include "platform/services/LanguageName.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <utility>

namespace eng {

namespace {
// ISO 639 codes of the languages a system may report, with the English names the game compares.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bs", "SerboCroatian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};
} // namespace

std::string LanguageName::fromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro": the language is what comes before the territory, codeset and modifier.
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    // The lambda takes an unsigned char because tolower is undefined for negative char values.
    // "EN_us" has become "EN" by now and ends as "en".
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    // The whole code has to match, so "deu" does not find "de". "C" arrives as "c" and an empty
    // locale as "", and neither is in the table.
    auto it = std::find_if(std::begin(kLanguages), std::end(kLanguages), [&](const auto& entry) { return entry.first == code; });
    return it == std::end(kLanguages) ? "Unknown" : std::string(it->second);
}

} // namespace eng
