#pragma once

#include <string>
#include <vector>

namespace test {

struct LanguageSample {
    std::string language;
    std::string text;
};

/// A sentence per language of the game, chosen to hold the letters each adds to ASCII.
inline const std::vector<LanguageSample>& languageSamples() {
    static const std::vector<LanguageSample> samples = {
        {"English", "You can not hide when you are within the olds' eyesight."},
        {"Russian", "Съешь же ещё этих мягких французских булок, да выпей чаю. Чувствительность"},
        {"German", "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg. ÄÖÜ äöü ß"},
        {"Turkish", "Pijamalı hasta yağız şoföre çabucak güvendi. İ ı Ğ ğ Ş ş BAŞLANGIÇ"},
        {"Spanish", "¿Sí? ¡VICTORIA! El pingüino añoraba a su cachorro. Dificíl Ñ ñ"},
        {"Japanese", "村\nホロウメア。いろはにほへと、感度、幽霊、スタート、ハード、イージー。"},
    };
    return samples;
}

} // namespace test
