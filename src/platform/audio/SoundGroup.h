#pragma once

#include <optional>
#include <string_view>

namespace eng {

/// Which volume setting a source follows: the world's sounds (the effects), the music, or the
/// interface's own sounds (clicks, pop-ups).
enum class SoundGroup { Effects, Music, Interface };

/// The group of a name as scene files write it ("effects", "music", "interface").
std::optional<SoundGroup> parseSoundGroup(std::string_view name);

} // namespace eng
