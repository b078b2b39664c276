#pragma once

namespace eng {
class Engine;
}

/// What both ways out of chapter two do: the escape's achievement and the chapter's progress
/// (`Level` 2, never lowered) are saved before anything else; `game2_Final` tells the ending
/// scene which film to keep (0 the boat, 1 the bridge); then the loading panel, the sound of
/// success and the ending scene "final2".
void EscapeChapterTwo(eng::Engine& engine, int& achievement, int final);
