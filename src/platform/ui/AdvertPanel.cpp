/*
 * Draws the panel of a running advert and turns pointer input into a click on its close button.
 * Both route() and draw() take the button from closeButton(), so the area that reacts is the area
 * shown. The ids of pointers pressed on the button are remembered between calls, because press and
 * release may come in different frames.
 */
#include "platform/ui/AdvertPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/IAdverts.h"
#include "platform/ui/TextEngine.h"

namespace eng::ui {
namespace {
const glm::vec4 kCover{0.04f, 0.04f, 0.06f, 0.97f};
const glm::vec4 kButton{0.25f, 0.25f, 0.28f, 1.0f};
const glm::vec4 kInk{1.0f};

void plain(DrawList& list, const Rect& r, const glm::vec4& color) {
    Quad q;
    q.min = r.min;
    q.max = r.max;
    q.color = color;
    list.quads.push_back(std::move(q));
}

void centred(DrawList& list, TextEngine& text, std::string_view line, const Rect& box, float pixels) {
    TextSettings settings;
    // Small windows could round the size to 0, so it is kept at 1 or more.
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(pixels)));
    settings.alignment = TextAnchor::MiddleCenter;
    settings.wrap = false;
    text.appendQuads(list, text.layout(line, settings, box.size()), box.min, kInk);
}
} // namespace

Rect AdvertPanel::closeButton(glm::vec2 screen) {
    // On a 1280x720 screen the side is 72 and the margin 21.6, which puts the button's left edge
    // at 1186.4.
    const float side = std::min(screen.x, screen.y) * 0.1f;
    const float margin = side * 0.3f;
    return Rect::xywh(screen.x - margin - side, margin, side, side);
}

bool AdvertPanel::route(IAdverts* adverts, const std::vector<PointerUpdate>& updates, const std::vector<int>& lost,
                        glm::vec2 screen) {
    if (!adverts || !adverts->isShowing()) {
        // Forgets old presses, so that one begun on a past advert cannot close a later one.
        pressedOnClose_.clear();
        return false;
    }
    const Rect button = closeButton(screen);
    for (const PointerUpdate& p : updates) {
        // Handled before the release, so a tap that starts and ends within one update still
        // counts.
        if (p.pressed && button.contains(p.position)) pressedOnClose_.insert(p.id);
        if (!p.released) continue;
        // The erase stands first so that it runs even when the release is off the button; the id
        // would otherwise stay marked.
        const bool click = pressedOnClose_.erase(p.id) > 0 && button.contains(p.position);
        // Asked again because an earlier pointer in this loop may have closed the advert.
        if (click && adverts->isShowing()) adverts->close();
    }
    // A lost pointer is dropped without a click.
    for (int id : lost) pressedOnClose_.erase(id);
    return true;
}

void AdvertPanel::draw(DrawList& list, TextEngine& text, const IAdverts& adverts, glm::vec2 screen) const {
    if (!adverts.isShowing()) return;
    plain(list, {{0.0f, 0.0f}, screen}, kCover);
    const bool rewarded = adverts.showingKind() == IAdverts::Kind::Rewarded;
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is out.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, adverts.secondsLeft())));
    // Text sizes are given for a height of 720: at 1080 the unit is 1.5 and the 48 pixel title
    // becomes 72.
    const float unit = screen.y / 720.0f;
    centred(list, text, rewarded ? "Rewarded video" : "Advertisement",
            Rect::xywh(0.0f, screen.y * 0.35f, screen.x, 60.0f * unit), 48.0f * unit);
    centred(list, text, rewarded ? "Reward in " + std::to_string(seconds) + " s" : std::to_string(seconds),
            Rect::xywh(0.0f, screen.y * 0.5f, screen.x, 40.0f * unit), 32.0f * unit);
    const Rect button = closeButton(screen);
    plain(list, button, kButton);
    centred(list, text, "\u2715", button, button.size().y * 0.6f);
}

} // namespace eng::ui
