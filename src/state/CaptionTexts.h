#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Where a heard sound is, as its caption words it: up or down a floor ...
enum class CaptionHeight { Level, Above, Below };
/// ... and which way round from the view: none for a sound heard alike everywhere, or straight
/// overhead or underfoot.
enum class CaptionSide { None, Ahead, Left, Right, FarLeft, FarRight, Behind };

/// The captions of the world's sounds in the six languages of the text table: a text for each
/// caption key ("Footsteps") and words for the directions. A language that lacks an entry
/// shows the English one, and any language but the five others gets English.
class CaptionTexts {
public:
    /// One entry: its key and its texts in English, Russian, German, Turkish, Spanish and
    /// Japanese (null: the language leaves it in English).
    struct Row {
        const char* key;
        std::array<const char*, 6> text;
    };

    /// The sound's text ("Door creaks"); empty for a key the table does not hold.
    static std::string Get(std::string_view key, std::string_view language);
    static bool Has(std::string_view key);
    /// The line shown: "[Footsteps above, behind you]", "[Dog barks, far left]", "[Grandpa
    /// laughs]"; empty for an unknown key.
    static std::string Line(std::string_view key, CaptionHeight height, CaptionSide side, std::string_view language);

    /// The sounds' texts and the direction words (keys "Above", "Below", "Ahead", "Left",
    /// "Right", "FarLeft", "FarRight", "Behind").
    static std::span<const Row> Sounds();
    static std::span<const Row> Directions();
};
