#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/DrawList.h"

namespace eng::ui {

class TextEngine;

/// One caption on screen.
struct CaptionLine {
    /// What it stands for (a caption key): a line shown again under the same id is merged.
    std::string id;
    /// As shown ("[Footsteps above, behind you]").
    std::string text;
    /// 1 for a sound close by, towards 0 at the edge of hearing: the line fades with it.
    float closeness = 1.0f;
    /// Seconds since it was last shown.
    float age = 0.0f;
};

/// The captions of the sounds heard, drawn at the lower middle of the screen over the
/// interface: at most `kMaxLines` lines, the newest at the bottom, each kept `kSeconds` after
/// it was last shown and fading out in its last half second.
class CaptionBoard {
public:
    static constexpr std::size_t kMaxLines = 3;
    static constexpr float kSeconds = 2.0f;
    /// The text sizes of the three size steps, as parts of the screen's shorter side.
    static constexpr float kSizes[3] = {0.03f, 0.038f, 0.048f};

    /// Shows a line, or refreshes the line of the same id with this text (in its place). A new
    /// line beyond the cap pushes out the one shown longest ago.
    void show(const std::string& id, const std::string& text, float closeness);
    /// Ages the lines by real seconds; those older than `kSeconds` go.
    void step(float dt);
    void clear() { lines_.clear(); }
    /// 0 small, 1 middle, 2 large (clamped).
    void setSize(int step);
    int size() const { return size_; }

    /// Oldest first: top to bottom as drawn.
    const std::vector<CaptionLine>& lines() const { return lines_; }

    void draw(DrawList& list, TextEngine& text, glm::vec2 screen) const;

private:
    std::vector<CaptionLine> lines_;
    int size_ = 1;
};

} // namespace eng::ui
