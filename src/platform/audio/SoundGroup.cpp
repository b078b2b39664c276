/*
 * Matches names exactly, case included; others, such as "Music" or an empty name, give nullopt.
 */
#include "platform/audio/SoundGroup.h"

namespace eng {

std::optional<SoundGroup> parseSoundGroup(std::string_view name) {
    if (name == "effects") return SoundGroup::Effects;
    if (name == "music") return SoundGroup::Music;
    if (name == "interface") return SoundGroup::Interface;
    return std::nullopt;
}

} // namespace eng
