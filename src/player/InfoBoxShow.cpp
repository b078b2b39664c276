/*
 * Lets one message through at a time, with the presence of the box in the scene serving as the
 * lock.
 */
#include "player/InfoBoxShow.h"

#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "state/VariblesGlobal.h"

bool InfoBoxShow::Show(eng::Engine& engine, const std::string& text) {
    if (engine.find("infobox")) return false;
    // Set before the copy is made, so the box finds its text.
    VariblesGlobal::infoboxText = text;
    CanvasCopy::Create(engine, "UI/infobox", "infobox");
    return true;
}
