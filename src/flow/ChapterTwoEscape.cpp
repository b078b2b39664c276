/*
 * Writes the achievement through the caller's reference before SaveData runs, and stores the
 * choice of ending before asking for the scene that reads it.
 */
#include "flow/ChapterTwoEscape.h"

#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "state/SaveLoadG.h"
#include "state/VariblesGlobal.h"

void EscapeChapterTwo(eng::Engine& engine, int& achievement, int final) {
    achievement = 1;
    if (VariblesGlobal::Level < 2) VariblesGlobal::Level = 2;
    SaveLoadG::SaveData();
    VariblesGlobal::game2_Final = final;
    CanvasCopy::Create(engine, "UI/PanelLoad", "PanelLoad");
    engine.instantiate("Sound/SoundComplete");
    engine.loadScene("final2");
}
