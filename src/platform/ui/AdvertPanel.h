#pragma once

#include <set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/DrawList.h"
#include "platform/ui/PointerTracker.h"
#include "platform/ui/Rect.h"

namespace eng {
class IAdverts;
}

namespace eng::ui {

class TextEngine;

/// The screen of a simulated advert: a full-screen panel with the kind of video, the seconds
/// left and a close button. While an advert shows it takes every pointer, so nothing under it
/// is pressed. Closing a rewarded video before its end earns no reward (the service's rule).
class AdvertPanel {
public:
    /// The close button's rectangle in window pixels on a screen of this size.
    static Rect closeButton(glm::vec2 screen);

    /// Handles what the pointers did; returns whether the panel shows (and so took them).
    bool route(IAdverts* adverts, const std::vector<PointerUpdate>& updates, const std::vector<int>& lost,
               glm::vec2 screen);
    void draw(DrawList& list, TextEngine& text, const IAdverts& adverts, glm::vec2 screen) const;

private:
    std::set<int> pressedOnClose_;
};

} // namespace eng::ui
