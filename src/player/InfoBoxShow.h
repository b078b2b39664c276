#pragma once

#include <string>

namespace eng {
class Engine;
}

/// The one message pop-up. Every script that has something to say calls
///
///     InfoBoxShow::Show(engine(), VariblesGlobalText::Text4);
///
/// While an info box ("infobox") is on screen a new message is dropped, not queued; otherwise
/// the text goes into `VariblesGlobal::infoboxText` and a copy of "UI/infobox" named "infobox"
/// appears under "Canvas" (it shows that text for 5 s and removes itself).
class InfoBoxShow {
public:
    /// True when the message is shown, false when it was dropped.
    static bool Show(eng::Engine& engine, const std::string& text);
};
