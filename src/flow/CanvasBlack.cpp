/*
 * Slides a bar vertically until its anchored position lies within a few pixels of 0, then creates
 * the chapter title. A countdown in update() creates the title too if the bar is late, and the
 * shared flag StateChapter keeps the two paths from making it twice.
 */
#include "flow/CanvasBlack.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kHome = 4.0f;  // pixels from 0 that count as home
constexpr int kSlideDivisor = 30;
constexpr int kFallbackHeight = 720;
} // namespace

void CanvasBlack::start() {
    int height = kFallbackHeight;
    if (auto* canvas = engine().subsystem<eng::ui::CanvasSystem>())
        if (canvas->screenSize().y > 0.0f) height = static_cast<int>(canvas->screenSize().y);
    // Whole-number division: 720 gives 24 pixels a second, and 1000 gives 33, not 33.3.
    Speed = static_cast<float>(height / kSlideDivisor);
}

void CanvasBlack::update() {
    const float dt = engine().time().deltaTime;
    TimeChapter -= dt;
    if (TimeChapter <= 0.0f && !StateChapter) ShowChapter();
    auto* rect = gameObject().getComponent<eng::ui::RectTransform>();
    if (!rect) return;
    if (std::fabs(rect->anchoredPosition.y) > kHome)
        rect->anchoredPosition.y += (Parametr == 1 ? -Speed : Speed) * dt;
    else if (!StateChapter)
        ShowChapter();
}

void CanvasBlack::ShowChapter() {
    StateChapter = true;
    eng::GameObject* title = engine().instantiate("UI/Chapter1", engine().find("CanvasBlack"));
    if (title) title->setName("Chapter1");
}

ENG_REGISTER_COMPONENT(CanvasBlack, eng::field("Parametr", &CanvasBlack::Parametr))
