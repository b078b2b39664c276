#include "platform/ui/CaptionBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Rect.h"
#include "platform/ui/TextEngine.h"

namespace eng::ui {

namespace {
// A faint caption of a far sound is still readable.
constexpr float kFaintest = 0.4f;
constexpr float kFadeOut = 0.5f;
// The bottom of the lowest line, as a part of the screen's height: above the walking stick
// and the hand's buttons, below the centre where the player looks.
constexpr float kBottom = 0.82f;
// The widest a line's box may be, as a part of the screen's width.
constexpr float kWidest = 0.94f;
} // namespace

void CaptionBoard::show(const std::string& id, const std::string& text, float closeness) {
    const float c = std::clamp(closeness, 0.0f, 1.0f);
    auto same = std::find_if(lines_.begin(), lines_.end(), [&](const CaptionLine& l) { return l.id == id; });
    if (same != lines_.end()) {
        // Several sounds of one caption in one frame: the nearest one words the line.
        if (same->age == 0.0f && c < same->closeness) return;
        same->text = text;
        same->closeness = c;
        same->age = 0.0f;
        return;
    }
    if (lines_.size() >= kMaxLines) {
        auto oldest = std::max_element(lines_.begin(), lines_.end(),
                                       [](const CaptionLine& a, const CaptionLine& b) { return a.age < b.age; });
        lines_.erase(oldest);
    }
    lines_.push_back({id, text, c, 0.0f});
}

void CaptionBoard::step(float dt) {
    for (CaptionLine& l : lines_) l.age += dt;
    std::erase_if(lines_, [](const CaptionLine& l) { return l.age > kSeconds; });
}

void CaptionBoard::setSize(int step) { size_ = std::clamp(step, 0, 2); }

void CaptionBoard::draw(DrawList& list, TextEngine& text, glm::vec2 screen) const {
    if (lines_.empty()) return;
    const float pixels = std::min(screen.x, screen.y) * kSizes[size_];
    TextSettings settings;
    settings.pixelSize = std::max(8, static_cast<int>(std::lround(pixels)));
    settings.alignment = TextAnchor::MiddleCenter;
    settings.wrap = false;
    const float pad = pixels * 0.35f;
    const float lineHeight = pixels * 1.5f;
    float bottom = screen.y * kBottom;
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        const float fade = std::clamp((kSeconds - it->age) / kFadeOut, 0.0f, 1.0f);
        const float alpha = (kFaintest + (1.0f - kFaintest) * it->closeness) * fade;
        const Rect box{{0.0f, bottom - lineHeight}, {screen.x, bottom}};
        TextLayout layout = text.layout(it->text, settings, box.size());
        // A long line in a wordy language on a narrow screen is set smaller to fit.
        const float room = screen.x * kWidest - 2.0f * pad;
        if (layout.size.x > room) {
            TextSettings fitted = settings;
            fitted.pixelSize = std::max(6, static_cast<int>(std::floor(settings.pixelSize * room / layout.size.x)));
            layout = text.layout(it->text, fitted, box.size());
        }
        Quad back;
        back.min = {box.center().x - layout.size.x * 0.5f - pad, box.min.y};
        back.max = {box.center().x + layout.size.x * 0.5f + pad, box.max.y};
        back.color = {0.0f, 0.0f, 0.0f, 0.6f * fade};
        list.quads.push_back(std::move(back));
        text.appendQuads(list, layout, box.min, {1.0f, 1.0f, 1.0f, alpha});
        bottom -= lineHeight + pad * 0.5f;
    }
}

} // namespace eng::ui
