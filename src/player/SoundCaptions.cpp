/*
 * Polls the preferences and the audio system every frame and passes each heard sound that has a
 * text to the canvas's caption board. Missing preferences count as captions off, which clears the
 * board.
 */
#include "player/SoundCaptions.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/CanvasSystem.h"
#include "player/CaptionDirection.h"
#include "state/CaptionTexts.h"
#include "state/VariblesGlobalText.h"

void SoundCaptions::update() {
    auto* canvas = engine().subsystem<eng::ui::CanvasSystem>();
    if (!canvas) return;
    eng::ui::CaptionBoard& board = canvas->captions();
    const auto* prefs = engine().service<eng::IPreferences>();
    // Read as floats: a settings row may store the switch and the size as ints or as floats.
    if (!prefs || prefs->getFloat(kCaptionsKey, 0.0f) < 0.5f) {
        board.clear();
        return;
    }
    const float size = prefs->getFloat(kCaptionSizeKey, 1.0f);
    // Clamped before rounding, so an out-of-range setting still gives 0, 1 or 2: 1.4 becomes 1,
    // 1.5 becomes 2 and 7 becomes 2.
    board.setSize(static_cast<int>(std::lround(std::clamp(size, 0.0f, 2.0f))));
    const auto* audio = engine().subsystem<eng::AudioSystem>();
    if (!audio) return;
    const std::string language = VariblesGlobalText::ChosenLanguage(engine());
    for (const eng::HeardSound& sound : audio->heard()) {
        // A sound without a place gets the default direction, as its offset is not used.
        const CaptionDirection where = sound.placed ? CaptionDirection::Of(sound.offset) : CaptionDirection{};
        const std::string line = CaptionTexts::Line(sound.caption, where.height, where.side, language);
        // An empty line means no text; the set's insert succeeds only the first time, which keeps
        // the warning from repeating every frame.
        if (!line.empty())
            board.show(sound.caption, line, sound.closeness);
        else if (unknownKeys_.insert(sound.caption).second)
            eng::Log::warning("sound caption '" + sound.caption + "' has no text: the sound goes uncaptioned");
    }
}

ENG_REGISTER_COMPONENT(SoundCaptions)
